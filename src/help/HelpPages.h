#pragma once

#include <array>
#include <string>
#include <string_view>

// The file names of the help pages, the same in every language folder
// (Help/<Language>/): one page per job and one per step type. Windows open
// their page by these names.
class CHelpPages
{
public:
    static constexpr std::string_view kIndex = "index.html";
    static constexpr std::string_view kHelpUsing = "help-using.html";
    // Every key of the program, from the menus to the schematic.
    static constexpr std::string_view kKeyboard = "keyboard.html";
    static constexpr std::string_view kMainWindow = "main-window.html";
    static constexpr std::string_view kProgramPane = "program-pane.html";
    static constexpr std::string_view kSchematicPane = "schematic-pane.html";
    static constexpr std::string_view kWindingTerminals = "winding-terminals.html";
    static constexpr std::string_view kParameterWindows = "parameter-windows.html";
    static constexpr std::string_view kProgramOptions = "program-options.html";
    // Also the window of a program whose source differs from the stored one
    // (section "conflict").
    static constexpr std::string_view kExternalSources = "external-sources.html";
    static constexpr std::string_view kSendProgram = "send-program.html";
    static constexpr std::string_view kFetchProgram = "fetch-program.html";
    // Also the question before a trial measurement (section "question").
    static constexpr std::string_view kCompensation = "compensation.html";
    // Running the program and the results window.
    static constexpr std::string_view kResults = "results.html";
    // Also the part-name and server-password windows (sections "part-name"
    // and "password").
    static constexpr std::string_view kProgramServer = "program-server.html";
    static constexpr std::string_view kSerialPort = "serial-port.html";
    static constexpr std::string_view kSetPassword = "set-password.html";
    static constexpr std::string_view kFirmware = "firmware.html";
    static constexpr std::string_view kSelfTest = "self-test.html";
    static constexpr std::string_view kPrinting = "printing.html";
    static constexpr std::string_view kPrintHeader = "print-header.html";
    static constexpr std::string_view kPreferences = "preferences.html";
    static constexpr std::string_view kLanguage = "language.html";
    static constexpr std::string_view kAbout = "about.html";
    // The index of terms.
    static constexpr std::string_view kTerms = "terms.html";

    // Every page above, in that order.
    static constexpr std::array<std::string_view, 25> kJobPages = {
        kIndex,         kHelpUsing,        kKeyboard,         kMainWindow,     kProgramPane,
        kSchematicPane, kWindingTerminals, kParameterWindows, kProgramOptions, kExternalSources,
        kSendProgram,   kFetchProgram,     kCompensation,     kResults,        kProgramServer,
        kSerialPort,    kSetPassword,      kFirmware,         kSelfTest,       kPrinting,
        kPrintHeader,   kPreferences,      kLanguage,         kAbout,          kTerms,
    };

    // The page of a step type: "step-LS.html" for "LS".
    static std::string StepPage(std::string_view keyword);
};
