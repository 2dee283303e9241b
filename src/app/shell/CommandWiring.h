#pragma once

class CMainFrame;
class CTesselApp;
class View;

// Registers every command's handler and update rule in the application's
// command table. A command whose handler this build lacks stays unregistered,
// and so disabled.
void WireCommands(CTesselApp &app, CMainFrame &frame, View &view);
