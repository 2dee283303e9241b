/*
 * Fills a help text by scanning once, left to right, for "{{...}}" placeholders: the text between
 * them is copied and each placeholder is replaced by what the resolver answers. "if" and "end" are
 * handled here as a single level of conditional block, the resolver's answer to "if" deciding
 * whether the block is kept. The first problem stops the scan, and its error names the line of the
 * placeholder.
 */
#include "HelpTemplate.h"

#include <algorithm>

namespace {
std::string where(std::string_view source, size_t position)
{
    const auto line = std::count(source.begin(), source.begin() + long(position), '\n') + 1;
    return "line " + std::to_string(line) + ": ";
}
} // namespace

bool CHelpTemplate::Fill(std::string_view source,
                         const Resolver &resolve,
                         std::string &out,
                         std::string &error)
{
    // Cleared first; on failure `out` holds whatever was filled before the error.
    out.clear();
    bool inBlock = false;
    // `inBlock` marks being between {{if}} and {{end}}, and `skipping` that the flag came back
    // empty; skipping is only ever set inside a block.
    bool skipping = false;
    size_t at = 0;
    while (at < source.size()) {
        const size_t open = source.find("{{", at);
        // While skipping, the block's plain text is dropped as well as its placeholders; when
        // `open` is npos the substr takes the rest of the source.
        if (!skipping)
            out.append(source.substr(at, open == std::string_view::npos ? open : open - at));
        if (open == std::string_view::npos)
            break;
        const size_t close = source.find("}}", open + 2);
        const size_t nextOpen = source.find("{{", open + 2);
        // The "}}" must come before any further "{{": "{{a {{b}}" fails at the first opening.
        if (close == std::string_view::npos || nextOpen < close) {
            error = where(source, open) + "a placeholder is not closed";
            return false;
        }
        const std::string inside(source.substr(open + 2, close - open - 2));
        // `at` moves past "}}" before the swallow lambda reads it, so the lambda sees the
        // character right after the tag.
        at = close + 2;
        // Only the first colon splits: "{{art:di,figure:NAME}}" gives the name "art" and the
        // argument "di,figure:NAME"; with no colon the argument is empty.
        const size_t colon = inside.find(':');
        const std::string name = inside.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : inside.substr(colon + 1);
        // A block's tags on lines of their own leave no empty lines behind.
        const auto swallowLineEnd = [&] {
            if (at < source.size() && source[at] == '\n')
                ++at;
        };
        // {{end}} is handled before the skipping check so that it can close a skipped block.
        if (name == "end") {
            if (!inBlock) {
                error = where(source, open) + "{{end}} without {{if:...}}";
                return false;
            }
            // Closing clears both flags; a newline right after {{end}} is swallowed, as after
            // {{if}}.
            inBlock = skipping = false;
            swallowLineEnd();
            continue;
        }
        // Inside a skipped block no placeholder reaches the resolver, so one it would reject
        // raises no error there.
        if (skipping)
            continue;
        std::string text;
        std::string reason;
        if (!resolve(name, argument, text, reason)) {
            error = where(source, open) + "{{" + inside + "}}: " + reason;
            return false;
        }
        // Nesting is checked only after resolving, so an unknown flag fails before a nested block
        // is noticed.
        if (name == "if") {
            if (inBlock) {
                error = where(source, open) + "{{if:...}} blocks do not nest";
                return false;
            }
            inBlock = true;
            // An empty answer drops the block; any text at all, even a single space, keeps it.
            skipping = text.empty();
            swallowLineEnd();
            continue;
        }
        // The resolved text is not scanned again, so any "{{" it contains stays literal.
        out += text;
    }
    // Reaching the end of the source inside a block fails, and this error carries no line.
    if (inBlock) {
        error = "a {{if:...}} block has no {{end}}";
        return false;
    }
    return true;
}
