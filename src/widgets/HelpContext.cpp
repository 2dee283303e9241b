/*
 * Records which help page a window names as a Qt dynamic property on that widget, and Chain reads
 * these back by walking up parentWidget from the given widget. For each widget, Chain takes the
 * step first, then the context, then the message. Scope and StepScope save the current file-wide
 * value when built and restore it when destroyed, so nested scopes must end in reverse order.
 */
#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *kContextProperty = "tesselHelpContext";
constexpr const char *kStepProperty = "tesselHelpStep";
constexpr const char *kMessageProperty = "tesselHelpMessage";
int g_scopeContext = 0;
std::string g_scopeStep;
} // namespace

void CHelpContext::Set(QWidget *window, int context)
{
    window->setProperty(kContextProperty, context);
}

void CHelpContext::SetStep(QWidget *window, std::string_view keyword)
{
    // The explicit length lets a string_view that is not null-terminated be read, and its bytes
    // are taken as Latin-1.
    window->setProperty(kStepProperty,
                        QString::fromLatin1(keyword.data(), qsizetype(keyword.size())));
}

void CHelpContext::SetMessage(QWidget *box, int messageId)
{
    box->setProperty(kMessageProperty, messageId);
}

std::vector<CHelpContext::Named> CHelpContext::Chain(const QWidget *widget)
{
    std::vector<Named> chain;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const QVariant step = w->property(kStepProperty); step.isValid())
            chain.push_back({0, step.toString().toStdString(), 0});
        else if (const QVariant context = w->property(kContextProperty); context.isValid())
            chain.push_back({context.toInt(), {}, 0});
        else if (const QVariant message = w->property(kMessageProperty); message.isValid())
            chain.push_back({0, {}, message.toInt()});
    }
    return chain;
}

CHelpContext::Scope::Scope(int context)
    : m_nPrevious(g_scopeContext)
{
    g_scopeContext = context;
}

CHelpContext::Scope::~Scope()
{
    g_scopeContext = m_nPrevious;
}

int CHelpContext::ScopeContext()
{
    return g_scopeContext;
}

CHelpContext::StepScope::StepScope(std::string_view keyword)
    : m_previous(g_scopeStep)
{
    // The keyword is copied, so the caller's view may dangle once the constructor returns.
    g_scopeStep = keyword;
}

CHelpContext::StepScope::~StepScope()
{
    g_scopeStep = m_previous;
}

std::string CHelpContext::ScopeStep()
{
    return g_scopeStep;
}
