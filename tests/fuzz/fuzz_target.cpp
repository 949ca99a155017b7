// libFuzzer's entry: runs one input through its calculation and checks what must always hold.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/fault.h"
#include "common/number_text.h"
#include "conductivity/effective_conductivity.h"
#include "spacing/calculation.h"
#include "spacing/working_values.h"
#include "tests/fuzz/fuzz_case.h"
#include "tests/fuzz/write_order.h"
#include "tests/support/recording_fields.h"

namespace wexmoor::fuzz {

namespace {

using Log = std::vector<std::string>;

const std::string heightPrompt = "Mid-drain height should be less than over-drain height";

// What a report of a broken rule shows: the input as the calculation saw it,
// and the log of the run that broke the rule.
struct Report {
  const FuzzCase& fuzzCase;
  std::vector<std::string> typed;  // "txtDrainDepth \"4\""
  Log log;
};

[[noreturn]] void breach(const Report& report, const std::string& rule) {
  static const char* const calculators[] = {"steady state", "transient", "subirrigation",
                                            "conductivity window"};
  std::fprintf(stderr, "\nwexmoor fuzz: broken rule: %s\n", rule.c_str());
  std::fprintf(stderr, "calculator: %s, options: %d, diameter: %d\n",
               calculators[static_cast<int>(report.fuzzCase.calculator)], report.fuzzCase.options,
               report.fuzzCase.diameter);
  for (const std::string& line : report.typed) std::fprintf(stderr, "  typed %s\n", line.c_str());
  for (const std::string& entry : report.log) {
    std::fprintf(stderr, "  logged %s\n", quoted(entry).c_str());
  }
  std::abort();
}

// The digits of the mantissa from the first one that is not 0.
std::size_t significantDigits(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9' && (c != '0' || count > 0)) ++count;
  }
  return count;
}

// Empty when the text is a number in its form that the number text rules read
// back, whole, as a finite single-precision value; otherwise what is wrong.
// The general form: a blank, or "-" for a negative value, up to seven
// significant digits, no trailing zeros behind the point, perhaps an exponent.
// The pattern: "-" for a negative value, digits, the point, one to three digits.
std::string numberTextFault(const std::string& text, Form form) {
  static const std::regex general(R"([ -]([0-9]+|[0-9]*\.[0-9]*[1-9])(E[+-][0-9]+)?)");
  static const std::regex pattern(R"(-?[0-9]+\.[0-9]{1,3})");
  if (!std::regex_match(text, form == Form::Pattern ? pattern : general)) {
    return quoted(text) +
           (form == Form::Pattern ? " is not of the pattern" : " is not of the general form");
  }
  if (form == Form::General && significantDigits(text) > 7) {
    return quoted(text) + " has more than seven significant digits";
  }
  const double read = readNumber(text);
  if (!(std::fabs(read) <= FLT_MAX)) return quoted(text) + " reads as no single-precision number";
  // A negative value that rounds to zero keeps its sign ("-0.0"), so the text
  // alone tells only that a minus sign never stands before a positive number.
  if ((text.front() == '-' && read > 0) || (text.front() != '-' && read < 0)) {
    return quoted(text) + " has a minus sign although positive, or none although negative";
  }
  return {};
}

struct Shown {
  std::string text;
  Look look;
  bool operator==(const Shown& other) const { return text == other.text && look == other.look; }
};

Shown shown(const testing::RecordingFields& fields, Field field) {
  return {fields.text(field), fields.look(field)};
}

struct Run {
  std::optional<Fault> fault;
  Log log;
  std::vector<std::string> messages;  // those shown in this run
  Shown resultBefore;
  Shown resultAfter;
};

Run calculate(const Procedure& procedure, testing::RecordingFields& fields, WorkingValues& values) {
  Run run;
  run.resultBefore = shown(fields, procedure.result);
  const std::size_t earlier = fields.messages().size();
  fields.clearLog();
  run.fault = runCalculation(procedure.calculation, fields, values);
  run.log = fields.log();
  run.messages.assign(fields.messages().begin() + static_cast<std::ptrdiff_t>(earlier),
                      fields.messages().end());
  run.resultAfter = shown(fields, procedure.result);
  return run;
}

// The entries of the log that are writes, in their order, with their texts.
void checkWrites(const Report& report, const Procedure& procedure,
                 const testing::RecordingFields& fields, const Run& run, std::size_t written) {
  for (std::size_t i = 0; i < written; ++i) {
    const Step& step = procedure.steps[i];
    const std::string& entry = run.log[i];
    if (tokenOf(entry) != step.token) {
      breach(report,
             "writes keep their order: entry " + std::to_string(i) + " should be " + step.token);
    }
    const std::string text = entry.substr(step.token.size());
    if (step.form == Form::General || step.form == Form::Pattern) {
      const std::string fault = numberTextFault(text, step.form);
      if (!fault.empty()) breach(report, "the number written at " + step.token + " " + fault);
    } else if (step.form == Form::Copied && text != fields.text(step.source)) {
      breach(report, step.token + " shows the typed text as it stands");
    }
  }
}

// A complete run writes every step and leaves its result, active, in the result field.
void checkComplete(const Report& report, const Procedure& procedure,
                   const testing::RecordingFields& fields, const Run& run) {
  if (run.log.size() != procedure.steps.size()) {
    breach(report, "a run without a message writes every field of its tab and mode");
  }
  checkWrites(report, procedure, fields, run, run.log.size());
  const std::size_t text = resultStep(procedure) + 1;
  if (run.resultAfter.look != Look::Active ||
      run.resultAfter.text != run.log[text].substr(procedure.steps[text].token.size())) {
    breach(report, "a complete run leaves its result, active, in the result field");
  }
}

// A run that shows a message, for a fault or at the height check, shows it
// once and last, after a beginning of the complete run's writes that stops
// before the result field; the result field keeps its text and look.
void checkStopped(const Report& report, const Procedure& procedure,
                  const testing::RecordingFields& fields, const Run& run) {
  const std::string message = run.fault ? faultMessage(*run.fault) : heightPrompt;
  if (run.messages != std::vector<std::string>{message}) {
    breach(report, run.fault ? "a fault shows its own message, once, and no other"
                             : "without a fault only the height check shows a message");
  }
  if (run.log.back() != "message " + message) {
    breach(report, "nothing is written after the message");
  }
  const std::size_t written = run.log.size() - 1;
  if (!run.fault && written != procedure.beforeCheck) {
    breach(report, "the height check stops right after its four writes");
  }
  if (written > resultStep(procedure)) {
    breach(report, "a stopped run writes nothing from its result field on");
  }
  checkWrites(report, procedure, fields, run, written);
  if (!(run.resultAfter == run.resultBefore)) {
    breach(report, "a stopped run leaves the text and look of its result field");
  }
}

void select(testing::RecordingFields& fields, bool second, Option first, Option other) {
  if (second) {
    fields.select(other, first);
  } else {
    fields.select(first, other);
  }
}

void checkCalculation(const FuzzCase& fuzzCase) {
  const Procedure procedure = procedureFor(fuzzCase);
  testing::RecordingFields fields;
  if (fuzzCase.calculator == Calculator::SteadyState) {
    select(fields, fuzzCase.secondMode(), Option::optSSpacing, Option::optDC);
    select(fields, fuzzCase.secondVariant(), Option::optHoog, Option::optKirk);
  } else if (fuzzCase.calculator == Calculator::Transient) {
    select(fields, fuzzCase.secondMode(), Option::optSpacing, Option::optTime);
    select(fields, fuzzCase.secondVariant(), Option::optElliptic, Option::optParabolic);
  }
  Report report{fuzzCase, {}, {}};
  for (std::size_t i = 0; i < procedure.inputs.size() && i < fuzzCase.texts.size(); ++i) {
    fields.type(procedure.inputs[i], fuzzCase.texts[i]);
  }
  for (Field input : procedure.inputs) {
    report.typed.push_back(std::string(fieldName(input)) + " " + quoted(fields.text(input)));
  }
  fields.pickDiameter(fuzzCase.diameter);

  WorkingValues values;
  const Run first = calculate(procedure, fields, values);
  report.log = first.log;
  if (first.fault || !first.messages.empty()) {
    checkStopped(report, procedure, fields, first);
  } else {
    checkComplete(report, procedure, fields, first);
  }

  // Each calculation stores every working value before it reads it, and
  // reads no field that it writes, so pressing Calculate again changes nothing.
  const Run second = calculate(procedure, fields, values);
  if (second.fault != first.fault || second.log != first.log) {
    report.log = second.log;
    breach(report, "a second Calculate with the same inputs writes the same");
  }
}

void checkConductivity(const FuzzCase& fuzzCase) {
  Profile layers;
  layers[0] = {"1", "1"};
  for (std::size_t i = 0; i < 2 * layers.size() && i < fuzzCase.texts.size(); ++i) {
    LayerTexts& layer = layers[i / 2];
    (i % 2 == 0 ? layer.thickness : layer.conductivity) = fuzzCase.texts[i];
  }
  Report report{fuzzCase, {}, {}};
  for (std::size_t row = 0; row < layers.size(); ++row) {
    const std::string index = std::to_string(row + 1);
    report.typed.push_back("txtX(" + index + ") " + quoted(layers[row].thickness));
    report.typed.push_back("txtY(" + index + ") " + quoted(layers[row].conductivity));
  }

  const auto unit = static_cast<ConductivityUnit>(fuzzCase.options % unitCount);
  const auto result = effectiveConductivity(layers, unit);
  if (const Fault* fault = std::get_if<Fault>(&result)) {
    if (*fault != Fault::Overflow) {
      breach(report, "the average stops only at a value beyond the single-precision range");
    }
    return;
  }
  const std::string& text = std::get<std::string>(result);
  report.log.push_back(text);
  const std::string fault = numberTextFault(text, Form::General);
  if (!fault.empty()) breach(report, "the conductivity handed over " + fault);
}

}  // namespace

}  // namespace wexmoor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexmoor::fuzz;
  const FuzzCase fuzzCase =
      caseFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (fuzzCase.calculator == Calculator::Conductivity) {
    checkConductivity(fuzzCase);
  } else {
    checkCalculation(fuzzCase);
  }
  return 0;
}
