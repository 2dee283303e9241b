#include "HelpPageTable.h"

#include "AboutDlg.h"
#include "CommandIds.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "ConfigureDialog.h"
#include "ExternalSourceConflict.h"
#include "ExternalSources.h"
#include "GetServerPasswordDialog.h"
#include "HeaderDlg.h"
#include "HelpPages.h"
#include "LanguageDialog.h"
#include "PartNameDialog.h"
#include "PinWiringDialog.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "SchematicEditDialog.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TerminalEntryDialog.h"
#include "TestResultsDialog.h"

namespace helppagetable {
// "name.html", or "name.html#section" where a section is named.
std::string pageName(std::string_view page, std::string_view section)
{
    std::string name(page);
    if (!section.empty())
        name.append("#").append(section);
    return name;
}
} // namespace helppagetable

std::span<const CHelpPageTable::ContextPage> CHelpPageTable::ContextPages()
{
    using Page = ContextPage;
    using P = CHelpPages;
    static constexpr std::string_view kFile = "file";
    static constexpr Page kPages[] = {
        // The windows, by their template numbers.
        {CProgramEditDialog::kTemplateId, P::kProgramPane},
        {CSchematicEditDialog::kTemplateId, P::kSchematicPane},
        {CTerminalEntryDialog::kTemplateId, P::kWindingTerminals},
        {CPinWiringDialog::kTemplateId, P::kSchematicPane, "wiring"},
        {CConfigureDialog::kTemplateId, P::kProgramOptions},
        {CExternalSources::kTemplateId, P::kExternalSources},
        {CExternalSourceConflict::kTemplateId, P::kExternalSources, "conflict"},
        {CPartNameDialog::kTemplateId, P::kProgramServer, "part-name"},
        {CGetServerPasswordDialog::kTemplateId, P::kProgramServer, "password"},
        {CCompensateDialog::kTemplateId, P::kCompensation, "question"},
        {CTestResultsDialog::kTemplateId, P::kResults},
        {CCommsDialog::kTemplateId, P::kSerialPort},
        {CSetPasswordDlg::kTemplateId, P::kSetPassword},
        {CHeaderDlg::kTemplateId, P::kPrintHeader},
        {CPrefsDialog::kTemplateId, P::kPreferences},
        {CLanguageDialog::kTemplateId, P::kLanguage},
        {CAboutDlg::kTemplateId, P::kAbout},
        // The commands, for the windows they open that name no page: Qt's
        // file and print windows, their questions and messages.
        {ID_FILE_NEW, P::kMainWindow, kFile},
        {ID_FILE_OPEN, P::kMainWindow, kFile},
        {ID_FILE_SAVE, P::kMainWindow, kFile},
        {ID_FILE_SAVE_AS, P::kMainWindow, kFile},
        {ID_FILE_MRU_FILE1, P::kMainWindow, kFile},
        {ID_FILE_MRU_FILE1 + 1, P::kMainWindow, kFile},
        {ID_FILE_MRU_FILE1 + 2, P::kMainWindow, kFile},
        {ID_FILE_MRU_FILE1 + 3, P::kMainWindow, kFile},
        {ID_APP_EXIT, P::kMainWindow, kFile},
        {ID_FILE_PRINT, P::kPrinting},
        {ID_FILE_PRINT_PREVIEW, P::kPrinting},
        {ID_FILE_PRINT_SETUP, P::kPrinting},
        {ID_PRINT_HEADER, P::kPrintHeader},
        {ID_NEW_TEST, P::kProgramPane},
        {ID_EDIT_TEST, P::kProgramPane},
        {ID_DELETE_TEST, P::kProgramPane},
        {ID_ADD_WINDING, P::kSchematicPane},
        {ID_EDIT_WINDING, P::kSchematicPane},
        {ID_DELETE_WINDING, P::kSchematicPane},
        {ID_ADD_CORE, P::kSchematicPane},
        {ID_DELETE_CORE, P::kSchematicPane},
        {ID_ADD_SCREEN, P::kSchematicPane},
        {ID_DELETE_SCREEN, P::kSchematicPane},
        {ID_WIRE_TERMINALS, P::kSchematicPane, "wiring"},
        {ID_SHOW_PROGRAM_PANE, P::kProgramPane},
        {ID_SHOW_SCHEMATIC_PANE, P::kSchematicPane},
        {ID_CONFIGURE, P::kProgramOptions},
        {ID_EXTERNAL_SOURCES, P::kExternalSources},
        {ID_DOWNLOAD_CHECKED, P::kSendProgram},
        {ID_UPLOAD_FROM_INSTRUMENT, P::kFetchProgram},
        {ID_MEASURE_COMPENSATION, P::kCompensation},
        {ID_RUN_PROGRAM, P::kResults},
        {ID_DOWNLOAD_TO_SERVER, P::kProgramServer},
        {ID_UPLOAD_FROM_SERVER, P::kProgramServer},
        {ID_SET_PASSWORD, P::kSetPassword},
        {ID_SELF_TEST_RESULTS, P::kSelfTest},
        {ID_DOWNLOAD_FIRMWARE, P::kFirmware},
        {ID_COM_PORT, P::kSerialPort},
        {ID_PREFERENCES, P::kPreferences},
        {ID_LANGUAGE, P::kLanguage},
        {ID_APP_ABOUT, P::kAbout},
        {ID_HELP, P::kMainWindow},
    };
    return kPages;
}

std::string CHelpPageTable::PageFor(int context)
{
    for (const ContextPage &page : ContextPages()) {
        if (page.context == context)
            return helppagetable::pageName(page.page, page.section);
    }
    return std::string(CHelpPages::kIndex);
}

std::span<const CHelpPageTable::MessagePage> CHelpPageTable::MessagePages()
{
    using P = CHelpPages;
    static constexpr MessagePage kPages[] = {
        // The port's messages, whichever command or window opened the port.
        {IDS_PORT_NOT_OPENED, P::kSerialPort},
        {IDS_PORT_MISSING, P::kSerialPort, "port"},
        {IDS_PORT_FAILED, P::kSerialPort, "port"},
        {IDS_PORT_NO_PERMISSION, P::kSerialPort, "dialout"},
        {IDS_PORT_IN_USE, P::kSerialPort, "dialout"},
        {IDS_NO_IDENTITY, P::kSerialPort, "port"},
        // A lost connection: what it means for a program being sent, and for
        // any other command.
        {IDS_PORT_LOST, P::kSendProgram, "lost"},
        // A program file that does not open.
        {IDS_FILE_NOT_FOUND, P::kMainWindow, "file"},
        {IDS_FILE_ERROR, P::kMainWindow, "file"},
        {IDS_FILE_EMPTY, P::kMainWindow, "file"},
        {IDS_SECTION_FAILED, P::kMainWindow, "file"},
        {IDS_SCHEMATIC_LINES_LEFT_OUT, P::kMainWindow, "schematic-lines"},
        {IDS_UNREAD_AFTER_CUSTOM_TEXT, P::kMainWindow, "custom-text-end"},
        // A program not saved, the file on disk left as it was: the file
        // could not be written, or a step would not open again as written.
        {IDS_SAVE_FAILED, P::kMainWindow, "save-failed"},
        {IDS_STEP_NOT_READ_BACK, P::kMainWindow, "save-not-read-back"},
        // The schematic pane's questions before it deletes tests.
        {IDS_SCHEMATIC_DELETE_ELEMENT, P::kSchematicPane, "delete"},
        {IDS_SCHEMATIC_RENAME_WINDING, P::kSchematicPane, "delete"},
        // The program options' entries.
        {IDS_HEADER_NUMBER_RANGE, P::kProgramOptions, "header"},
        {IDS_HEADER_COUNT_RANGE, P::kProgramOptions, "header"},
        {IDS_AUDIT_RANGE, P::kProgramOptions, "audit"},
        // The program check, on sending and on opening a program: where
        // what it refuses is put right.
        {IDS_NO_TESTS, P::kProgramPane, "add"},
        {IDS_UNWIRED_TERMINAL, P::kSchematicPane, "wiring"},
        {IDS_BIN_NOT_UP_TO_DATE, P::kProgramPane, "bin"},
        {IDS_SHARED_PIN, P::kExternalSources, "check"},
        {IDS_RANGE_FAILURES, P::kSendProgram, "program"},
        {IDS_LINE_NOT_FETCHABLE, P::kSendProgram, "program"},
        {IDS_NO_PART_NAME, P::kMainWindow, "save"},
        {IDS_NO_FIXTURE, P::kProgramOptions, "fixture"},
        {IDS_PROGRAM_CHECK_FAILED, P::kSendProgram, "program"},
        // The part name and the fixture line as they are typed.
        {IDS_BAD_FILE_NAME, P::kMainWindow, "save"},
        {IDS_BAD_PART_NAME, P::kProgramServer, "part-name"},
        {IDS_FIXTURE_CHAR_NOT_ALLOWED, P::kProgramOptions, "fixture"},
        {IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED, P::kProgramOptions, "custom-text"},
        // The checks of the external-source tests, before saving and sending.
        {IDS_NO_SOURCE_BEFORE_SAVE, P::kProgramOptions, "source"},
        {IDS_NO_SOURCE_BEFORE_SEND, P::kProgramOptions, "source"},
        {IDS_ALL_PINS_WIRED_BEFORE_SAVE, P::kExternalSources, "check"},
        {IDS_ALL_PINS_WIRED_BEFORE_SEND, P::kExternalSources, "check"},
        {IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SAVE, P::kExternalSources, "type"},
        {IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SEND, P::kExternalSources, "type"},
        {IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SAVE, P::kExternalSources, "type"},
        {IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SEND, P::kExternalSources, "type"},
        {IDS_POLARITY_NOT_ALLOWED, P::kExternalSources, "type"},
        {IDS_VOLTAGE_DRIVE_NOT_ALLOWED, P::kExternalSources, "drive"},
        // The same checks in the parameter windows, and the stored sources.
        {IDS_DLG_NO_SOURCE_SELECTED, P::kProgramOptions, "source"},
        {IDS_DLG_NO_FREE_PIN, P::kExternalSources, "check"},
        {IDS_DLG_SOURCE_VOLTAGE_DRIVE, P::kExternalSources, "drive"},
        {IDS_SOURCE_TESTS_NEED_CURRENT, P::kExternalSources, "drive"},
        {IDS_BAD_SOURCE_ENTRY, P::kExternalSources, "edit"},
        // Firmware older than the program needs: asked before a send and
        // before a trial; the firmware page says what each answer does and
        // how to load newer firmware.
        {IDS_FIRMWARE_BELOW_REQUIRED, P::kFirmware, "older"},
        // The checks of the connected instrument before sending.
        {IDS_FREQUENCY_NEW_HARDWARE, P::kSendProgram, "tests"},
        {IDS_FREQUENCY_OLD_HARDWARE, P::kSendProgram, "tests"},
        {IDS_BIAS, P::kSendProgram, "tests"},
        {IDS_IR_VOLTAGE, P::kSendProgram, "tests"},
        {IDS_IR_RESISTANCE, P::kSendProgram, "tests"},
        {IDS_LVOC_RANGE, P::kSendProgram, "tests"},
        // Firmware that a command needs newer, and the boot loader's question.
        {IDS_FIRMWARE_TOO_OLD, P::kFirmware, "download"},
        {IDS_ASK_BOOT_UPDATE, P::kFirmware, "boot-loader"},
        {IDS_ASK_BOOT_UPDATE_KME, P::kFirmware, "boot-loader"},
        // The program server's password.
        {IDS_WRONG_PASSWORD, P::kProgramServer, "password"},
        // What a lost connection means for a program being sent.
        {IDS_PROGRAM_NOT_SENT_TO_INSTRUMENT, P::kSendProgram, "sending"},
        {IDS_PROGRAM_NOT_SENT_TO_SERVER, P::kProgramServer, "send"},
        {IDS_SEND_OUTCOME_UNKNOWN, P::kSendProgram, "lost-after"},
        {IDS_SERVER_SEND_OUTCOME_UNKNOWN, P::kProgramServer, "send"},
        // A program sent whole whose confirmation could not be read.
        {IDS_SEND_UNCONFIRMED, P::kSendProgram, "unconfirmed"},
        // An answer to the send's questions that arrived damaged.
        {IDS_SEND_ANSWER_DAMAGED, P::kSendProgram, "answer-damaged"},
        {IDS_SERVER_SEND_UNCONFIRMED, P::kProgramServer, "send"},
        // The instrument that keeps control, the server that does not
        // answer or refuses a fetch.
        {IDS_CONTROL_REFUSED, P::kSendProgram, "control"},
        {IDS_SERVER_NO_ANSWER, P::kProgramServer, "no-answer"},
        // Answers that came spoilt: the server's to the password question,
        // the firmware version's before a trial or a compensation, and the
        // compensation's own.
        {IDS_SERVER_ANSWER_DAMAGED, P::kProgramServer, "answer-damaged"},
        {IDS_VERSION_ANSWER_DAMAGED, P::kCompensation, "answer-damaged"},
        {IDS_COMPENSATION_ANSWER_DAMAGED, P::kCompensation, "answer-damaged"},
        // The compensation's questions and outcomes, from the command and
        // before a trial measurement alike: a trial shows the command's
        // texts, and a note of its own when the compensation was made.
        {IDS_ASK_SHORT_COMPENSATION, P::kCompensation, "asks"},
        {IDS_ASK_OPEN_COMPENSATION, P::kCompensation, "asks"},
        {IDS_SHORT_COMPENSATION_FAILED, P::kCompensation, "asks"},
        {IDS_OPEN_COMPENSATION_FAILED, P::kCompensation, "asks"},
        {IDS_COMPENSATION_DONE, P::kCompensation, "asks"},
        {IDS_DLG_COMPENSATION_DONE, P::kCompensation, "asks"},
        {IDS_NO_COMPENSATION, P::kCompensation, "asks"},
        // An instrument that holds nothing to compensate, for the command
        // and for a trial alike: the program is sent first.
        {IDS_COMPENSATE_NOTHING, P::kCompensation, "nothing"},
        // The identity spoilt, asked before a firmware download or a
        // self-test's results.
        {IDS_MODEL_ANSWER_DAMAGED, P::kFirmware, "answer-damaged"},
        {IDS_FETCH_INVALID, P::kProgramServer, "refused"},
        // A test the instrument could not carry out, in a run or on trial.
        {IDS_INSTRUMENT_ERROR_1, P::kResults, "error-1"},
        // A test the instrument refused on trial, by its number: error 1 as
        // a run meets it, the others by what can be checked.
        {IDS_DLG_INSTRUMENT_ERROR_1, P::kParameterWindows, "error-1"},
        {IDS_DLG_INSTRUMENT_ERROR_2, P::kParameterWindows, "other-errors"},
        {IDS_DLG_INSTRUMENT_ERROR_3, P::kParameterWindows, "other-errors"},
        {IDS_DLG_INSTRUMENT_ERROR_4, P::kParameterWindows, "other-errors"},
        {IDS_DLG_INSTRUMENT_ERROR_5, P::kParameterWindows, "other-errors"},
        // A trial measurement the instrument took and then answered with an
        // error in place of the result.
        {IDS_MEASURE_FAILED, P::kParameterWindows, "measure-failed"},
        // A run the instrument did not answer, and a first run that brought
        // no results while nothing else said why.
        {IDS_RUN_NO_ANSWER, P::kResults, "no-answer"},
        {IDS_RESULTS_RUN_FAILED, P::kResults, "not-run"},
        // A trial measurement whose level and frequency were not reported,
        // and one whose answer arrived damaged.
        {IDS_NO_CONDITIONS, P::kParameterWindows, "conditions"},
        {IDS_MEASUREMENT_DAMAGED, P::kParameterWindows, "damaged"},
        // The rest of what only a trial measurement tells: the test not
        // acknowledged, a result that does not read, the instrument that
        // could not measure the part or stopped, and its question whether
        // to measure again at a level it chooses.
        {IDS_DLG_NO_ACKNOWLEDGEMENT, P::kParameterWindows, "no-answer"},
        {IDS_DLG_RESULT_UNREADABLE, P::kParameterWindows, "unreadable"},
        {IDS_DLG_MEASURE_REJECTED, P::kParameterWindows, "not-measured"},
        {IDS_DLG_BIAS_REJECTED, P::kParameterWindows, "not-measured"},
        {IDS_DLG_MEASURE_ABORTED, P::kParameterWindows, "not-measured"},
        {IDS_DLG_MEASURE_ABORTED_2, P::kParameterWindows, "not-measured"},
        {IDS_DLG_ASK_AUTO_LEVEL, P::kParameterWindows, "auto-level"},
        // TR and TRL limits that do not convert to the other limit type.
        {IDS_DLG_LIMIT_CONVERSION_FAILED, P::kParameterWindows, "conversion-failed"},
        // A port lost in a send or a fetch, told once; a fetched program
        // and a run's results that arrived damaged; the part name typed to
        // fetch a program from the server.
        {IDS_SEND_LOST_NOT_SENT, P::kSendProgram, "lost-before"},
        {IDS_SERVER_SEND_LOST_NOT_SENT, P::kProgramServer, "send"},
        {IDS_FETCH_LOST, P::kFetchProgram, "lost"},
        {IDS_FETCH_INSTRUMENT_HOLDS_NONE, P::kFetchProgram, "none"},
        {IDS_SERVER_FETCH_LOST, P::kProgramServer, "fetch"},
        {IDS_FETCH_DAMAGED, P::kFetchProgram, "damaged"},
        {IDS_SERVER_FETCH_DAMAGED, P::kProgramServer, "fetch"},
        {IDS_RUN_RESULTS_DAMAGED, P::kResults, "damaged"},
        {IDS_PART_NAME_NOT_ALLOWED, P::kProgramServer, "part-name"},
        {IDS_PART_NAME_BLANKS, P::kProgramServer, "part-name"},
    };
    return kPages;
}

std::span<const CHelpPageTable::MessagePage> CHelpPageTable::TrialMessagePages()
{
    using P = CHelpPages;
    static constexpr MessagePage kPages[] = {
        // The link's messages that every command shows, as they concern a
        // trial: what a lost connection and an instrument that does not
        // answer mean for the step's entries.
        {IDS_PORT_LOST, P::kParameterWindows, "lost"},
        {IDS_INSTRUMENT_SILENT, P::kParameterWindows, "no-answer"},
    };
    return kPages;
}

std::string CHelpPageTable::PageForMessage(int messageId, bool overParameterWindow)
{
    const auto find = [messageId](std::span<const MessagePage> pages) {
        for (const MessagePage &page : pages) {
            if (page.message == messageId)
                return helppagetable::pageName(page.page, page.section);
        }
        return std::string();
    };
    if (overParameterWindow) {
        if (std::string page = find(TrialMessagePages()); !page.empty())
            return page;
    }
    return find(MessagePages());
}
