// The panes the view shows.
#include "PaneFactory.h"

#include "ProgramPaneAdapter.h"
#include "SchematicPaneAdapter.h"

// The caller owns each returned adapter, while the pane widget inside it is a child of `parent`,
// so the two have separate lifetimes.
std::unique_ptr<IProgramPane> CreateProgramPane(View &view, QWidget *parent)
{
    return std::make_unique<CProgramPaneAdapter>(view, parent);
}

std::unique_ptr<ISchematicPane> CreateSchematicPane(View &view, QWidget *parent)
{
    return std::make_unique<CSchematicPaneAdapter>(view, parent);
}
