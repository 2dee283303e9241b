#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *kContextProperty = "tesselHelpContext";
constexpr const char *kStepProperty = "tesselHelpStep";
int g_scopeContext = 0;
} // namespace

void CHelpContext::Set(QWidget *window, int context)
{
    window->setProperty(kContextProperty, context);
}

void CHelpContext::SetStep(QWidget *window, std::string_view keyword)
{
    window->setProperty(kStepProperty,
                        QString::fromLatin1(keyword.data(), qsizetype(keyword.size())));
}

CHelpContext::Named CHelpContext::Of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant step = w->property(kStepProperty);
        if (step.isValid())
            return {0, step.toString().toStdString()};
        const QVariant context = w->property(kContextProperty);
        if (context.isValid())
            return {context.toInt(), {}};
    }
    return {};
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
