// The panes the view shows. Swap a placeholder for the real pane here.
#include "PaneFactory.h"

#include "PlaceholderPane.h"
#include "SchematicPaneAdapter.h"
#include "StringIds.h"

std::unique_ptr<IProgramPane> CreateProgramPane(View &, QWidget *parent)
{
    return std::make_unique<CPlaceholderPane>(IDS_PROGRAM_PANE_PLACEHOLDER, parent);
}

std::unique_ptr<ISchematicPane> CreateSchematicPane(View &view, QWidget *parent)
{
    return std::make_unique<CSchematicPaneAdapter>(view, parent);
}
