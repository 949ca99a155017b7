// The write order of the three calculations: the common steps, then those of the mode.
#include "tests/fuzz/write_order.h"

#include "spacing/steady_state.h"
#include "spacing/subirrigation.h"
#include "spacing/transient.h"

namespace wexmoor::fuzz {

namespace {

using Steps = std::vector<Step>;

std::string name(Field field) { return std::string(fieldName(field)); }

Step general(Field field) { return {name(field) + "=", Form::General}; }

// A result: the active look, then the text.
Steps result(Field field, Form form) {
  return {{name(field) + " look active", Form::Look}, {name(field) + "=", form}};
}

// What EffectiveRadius writes: the four 2r boxes, then the list choice.
Steps radius() {
  Steps steps;
  for (Field box : {Field::txtS2r, Field::txtSb2r, Field::txtK2r, Field::txtT2r}) {
    steps.push_back({name(box) + "=", Form::Diameter});
  }
  steps.push_back({"ComboSize", Form::Choice});
  return steps;
}

Steps operator+(Steps head, const Steps& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Procedure steadyState(const FuzzCase& fuzzCase) {
  Procedure procedure{calculateSteadyState,
                      {Field::txtDrainDepth, Field::txtImpDepth, Field::txtMidDepth,
                       Field::txtHydCon, Field::txtDCoeff, Field::txtSpacing},
                      Field::txtSpacing,
                      {}};
  const Steps common = Steps{general(Field::txtSdd), general(Field::txtKb), general(Field::txtSK),
                             general(Field::txtKK),  general(Field::txtSM), general(Field::txtKt),
                             general(Field::txtSd),  general(Field::txtKd)} +
                       radius();
  if (fuzzCase.secondMode()) {
    procedure.result = Field::txtDCoeff;
    procedure.steps = common + Steps{general(Field::txtdeS)} +
                      result(Field::txtDCoeff, Form::Pattern) +
                      Steps{general(Field::txtSS), general(Field::txtKS)};
  } else {
    procedure.steps = common +
                      Steps{general(Field::txtdeS), general(Field::txtSde), general(Field::txtSS),
                            general(Field::txtKS)} +
                      result(Field::txtSpacing, Form::General);
  }
  return procedure;
}

Procedure transient(const FuzzCase& fuzzCase) {
  Procedure procedure{
      calculateTransient,
      {Field::txtTDrainDepth, Field::txtTImpDepth, Field::txtTIMidDepth, Field::txtTFMidDepth,
       Field::txtTHydCon, Field::txtTDrainPor, Field::txtTime, Field::txtTSpacing},
      Field::txtTSpacing,
      {}};
  const Steps common =
      Steps{general(Field::txtTdd), general(Field::txtTk),  general(Field::txtTf),
            general(Field::txtTm0), general(Field::txtTm1), general(Field::txtTd)} +
      radius();
  if (fuzzCase.secondMode()) {
    procedure.result = Field::txtTime;
    procedure.steps =
        common + Steps{general(Field::txtdeT)} + result(Field::txtTime, Form::Pattern);
  } else {
    procedure.steps = common + Steps{general(Field::txtdeT), general(Field::txtTde)} +
                      result(Field::txtTSpacing, Form::General) + Steps{general(Field::txtTs)};
  }
  return procedure;
}

Procedure subirrigation() {
  const Steps checked{general(Field::txtSbdd),
                      general(Field::txtSbK),
                      general(Field::txtSbY0),
                      {name(Field::txtSbM) + "=", Form::Copied, Field::txtMidDrain}};
  return {calculateSubirrigation,
          {Field::txtSDrainDepth, Field::txtSImpDepth, Field::txtMidDrain, Field::txtOverDrain,
           Field::txtSHydCon, Field::txtICoeff},
          Field::txtSbSpacing,
          checked + Steps{general(Field::txtSbd)} + radius() +
              Steps{general(Field::txtdeSb), general(Field::txtSbde), general(Field::txtSbS)} +
              result(Field::txtSbSpacing, Form::General),
          checked.size()};
}

}  // namespace

Procedure procedureFor(const FuzzCase& fuzzCase) {
  switch (fuzzCase.calculator) {
    case Calculator::Transient:
      return transient(fuzzCase);
    case Calculator::Subirrigation:
      return subirrigation();
    default:
      return steadyState(fuzzCase);
  }
}

std::string tokenOf(const std::string& entry) {
  if (entry.rfind("message ", 0) == 0) return "message";
  if (entry.rfind("ComboSize ", 0) == 0) return "ComboSize";
  // Control names hold neither "=" nor a blank, so the first of them ends the name.
  const std::size_t end = entry.find_first_of("= ");
  if (end != std::string::npos && entry[end] == '=') return entry.substr(0, end + 1);
  return entry;
}

std::size_t resultStep(const Procedure& procedure) {
  const std::string look = name(procedure.result) + " look active";
  for (std::size_t i = 0; i < procedure.steps.size(); ++i) {
    if (procedure.steps[i].token == look) return i;
  }
  return procedure.steps.size();
}

}  // namespace wexmoor::fuzz
