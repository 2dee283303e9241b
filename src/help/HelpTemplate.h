#pragma once

#include <functional>
#include <string>
#include <string_view>

// The placeholders of a help source: "{{name}}" or "{{name:argument}}",
// filled by a resolver, and blocks "{{if:flag}} ... {{end}}" kept only when
// the resolver answers the name "if" with a non-empty text. Blocks do not
// nest. Anything the resolver does not know is an error, so that no page is
// written with a hole in it.
class CHelpTemplate
{
public:
    // Fills `out` with the text of placeholder `name` with `argument`;
    // false for a placeholder it does not know (or a bad argument), with
    // the reason in `error`.
    using Resolver = std::function<bool(const std::string &name,
                                        const std::string &argument,
                                        std::string &out,
                                        std::string &error)>;

    // `source` with every placeholder filled into `out`; false with the
    // reason and the line in `error` at the first that cannot be.
    static bool Fill(std::string_view source,
                     const Resolver &resolve,
                     std::string &out,
                     std::string &error);
};
