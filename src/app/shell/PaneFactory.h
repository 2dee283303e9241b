#pragma once

#include <memory>

class IProgramPane;
class ISchematicPane;
class QWidget;
class View;

// The one place where the view's two panes are made. Each pane is created
// as a child of `parent` and reaches the document and the view through `view`.
std::unique_ptr<IProgramPane> CreateProgramPane(View &view, QWidget *parent);
std::unique_ptr<ISchematicPane> CreateSchematicPane(View &view, QWidget *parent);
