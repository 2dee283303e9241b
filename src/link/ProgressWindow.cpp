/*
 * Makes progress windows through one factory, kept in a function-local static so that it exists
 * before first use; while that factory is empty, each window ignores every call.
 */
#include "ProgressWindow.h"

namespace {

// Without a desktop nobody looks at the window.
class HiddenProgressWindow : public IProgressWindow
{
public:
    void SetCaption(const std::string &) override {}
    void SetStatusText(const std::string &) override {}
    void SetRange(int, int) override {}
    void StepBy(int, bool) override {}
    void ShowProgress() override {}
    void HideProgress() override {}
};

ProgressWindowFactory &factoryInUse()
{
    static ProgressWindowFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<IProgressWindow> CreateProgressWindow()
{
    if (const ProgressWindowFactory &factory = factoryInUse())
        return factory();
    return std::make_unique<HiddenProgressWindow>();
}

ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory)
{
    // The moved-from factory is overwritten at once, so the returned one is the only copy left.
    ProgressWindowFactory previous = std::move(factoryInUse());
    factoryInUse() = std::move(factory);
    return previous;
}
