/*
 * Checks a dialog table in two passes and returns readable problem texts. The first pass collects
 * every id and every group id, so a control may name a group that appears later in the table. The
 * second pass checks group references and walks the radio runs with a countdown. Finally each
 * required id is looked up.
 */
#include "DialogTemplate.h"

#include <set>

std::vector<std::string> CheckDialogTemplate(DialogTemplate table, std::span<const int> required)
{
    std::vector<std::string> problems;
    std::set<int> ids;
    std::set<int> groups;
    for (const ControlSpec &row : table) {
        // A duplicate id is reported once for each extra row that carries it.
        if (!ids.insert(row.id).second)
            problems.push_back("duplicate id " + std::to_string(row.id));
        if (row.kind == ControlKind::Group)
            groups.insert(row.id);
    }
    // Radios must come in contiguous runs, each opened by a row carrying the run's length.
    int runLeft = 0;
    int runId = 0;
    for (const ControlSpec &row : table) {
        if (row.group != 0 && !groups.count(row.group))
            problems.push_back("id " + std::to_string(row.id) + " names missing group "
                               + std::to_string(row.group));
        const bool radio = row.kind == ControlKind::Radio;
        // A new run starting before the previous run is used up cuts that run short.
        if (radio && row.runLength > 0) {
            if (runLeft > 0)
                problems.push_back("radio run " + std::to_string(runId) + " is cut short");
            runId = row.id;
            // With runLength 3, one radio is the opener and two more remain; the next two radios
            // count down to 0.
            runLeft = row.runLength - 1;
        } else if (radio) {
            if (runLeft == 0)
                problems.push_back("radio " + std::to_string(row.id) + " belongs to no run");
            else
                --runLeft;
        } else if (runLeft > 0) {
            // A non-radio row inside a run is reported once, and the run is dropped so later
            // radios are reported as belonging to no run.
            problems.push_back("radio run " + std::to_string(runId) + " is not contiguous");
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
