// What each calculation of the main window reads and writes, in its order, for the fuzz checks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "spacing/calculation.h"
#include "spacing/fields.h"
#include "tests/fuzz/fuzz_case.h"

namespace wexmoor::fuzz {

// How a written text comes about.
enum class Form {
  General,   // a number in the general form
  Pattern,   // a number through the pattern "##0.0##"
  Copied,    // the text of another field, character for character
  Diameter,  // a text of the diameter table
  Look,      // no text: the active look
  Choice,    // no text: the chosen ComboSize entry
};

// One entry of the recording double's log, without what varies with the
// input: "txtSdd=" for a text, "txtSpacing look active", "ComboSize".
struct Step {
  std::string token;
  Form form;
  Field source = Field::txtMidDrain;  // the field a Copied text comes from
};

struct Procedure {
  Calculation calculation;
  std::vector<Field> inputs;  // in the order the fuzz input gives their texts
  Field result;
  std::vector<Step> steps;  // every write of a complete run, in order
  // The writes before the subirrigation height check; npos for the other tabs.
  std::size_t beforeCheck = std::string::npos;
};

// The procedure of the chosen tab and mode; not for the conductivity window.
Procedure procedureFor(const FuzzCase& fuzzCase);

// The token of a log entry: the text after "=" and the index after "ComboSize "
// are dropped, and every message is "message".
std::string tokenOf(const std::string& entry);

// The index of the step that gives the result field its look: a run that
// stops at a fault or at the height check writes nothing from there on.
std::size_t resultStep(const Procedure& procedure);

}  // namespace wexmoor::fuzz
