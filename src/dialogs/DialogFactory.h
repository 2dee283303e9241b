#pragma once

#include "DialogTemplate.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CTestDialog;
class QWidget;

// The keyword-to-dialog table: for every step keyword the parameter dialog
// that edits it. One explicit table, beside the container's keyword factory;
// the program pane creates a dialog here for one edit.
class CDialogFactory
{
public:
    using Creator = std::unique_ptr<CTestDialog> (*)(QWidget *parent);
    struct Entry
    {
        const char *keyword;
        Creator create;
        // The template the dialog is built from, without a dialog.
        DialogTemplate (*table)();
    };

    // The table, in the factory's keyword order.
    static std::span<const Entry> Table();
    static std::vector<std::string> Keywords();
    // A new dialog for `keyword` (exact, case-sensitive) over `parent`, the
    // window it is placed at; null for a keyword without one.
    static std::unique_ptr<CTestDialog> Create(const std::string &keyword,
                                               QWidget *parent = nullptr);
};
