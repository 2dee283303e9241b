/*
 * Validates a dialog template and returns one message per fault, or none: duplicate ids,
 * references to absent groups, broken radio runs and missing required ids.
 */
#include "DialogTemplate.h"

#include <set>

std::vector<std::string> CheckDialogTemplate(DialogTemplate table, std::span<const int> required)
{
    std::vector<std::string> problems;
    std::set<int> ids;
    std::set<int> groups;
    for (const ControlSpec &spec : table) {
        // A false second means the id was already seen; each extra copy is reported.
        if (!ids.insert(spec.id).second)
            problems.push_back("duplicate id " + std::to_string(spec.id));
        if (spec.kind == ControlKind::Group)
            groups.insert(spec.id);
    }
    // Radios must come in contiguous runs, each opened by a row carrying the run's length.
    int runLeft = 0;
    int runId = 0;
    for (const ControlSpec &spec : table) {
        // Group 0 means no group. All groups were collected in the first pass, so a group row
        // placed after its members still counts.
        if (spec.group != 0 && !groups.count(spec.group))
            problems.push_back("id " + std::to_string(spec.id) + " names missing group "
                               + std::to_string(spec.group));
        const bool radio = spec.kind == ControlKind::Radio;
        if (radio && spec.runLength > 0) {
            if (runLeft > 0)
                problems.push_back("radio run " + std::to_string(runId) + " is cut short");
            runId = spec.id;
            // Example: runLength 3 leaves 2, the next two radios bring it to 0, and a fourth radio
            // belongs to no run.
            runLeft = spec.runLength - 1;
        } else if (radio) {
            if (runLeft == 0)
                problems.push_back("radio " + std::to_string(spec.id) + " belongs to no run");
            else
                --runLeft;
        } else if (runLeft > 0) {
            problems.push_back("radio run " + std::to_string(runId) + " is not contiguous");
            // Resetting reports a broken run only once.
            runLeft = 0;
        }
    }
    if (runLeft > 0)
        problems.push_back("radio run " + std::to_string(runId) + " runs past the table");
    for (int id : required)
        if (!ids.count(id))
            problems.push_back("required id " + std::to_string(id) + " is missing");
    return problems;
}
