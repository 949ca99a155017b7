// Finding the window's controls by their names.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "spacing/fields.h"

namespace wexmoor {

inline QString nameOf(Field field) {
  const std::string_view name = fieldName(field);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

inline QString nameOf(Option option) {
  const std::string_view name = optionName(option);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Reports a control that is missing, of another kind or not the only one of
// its name: a fault in the window's construction.
[[noreturn]] void throwNoControl(const QString& name);

// The control of that name and kind under root.
template <class Control>
Control* control(const QObject* root, const QString& name) {
  auto* found = root->findChild<Control*>(name);
  if (found == nullptr) throwNoControl(name);
  return found;
}

// The named controls under a root, gathered in one walk of its tree, for a
// caller that looks up many of them: each look-up is then a hash probe
// instead of a search of the tree.
class ControlIndex {
public:
  explicit ControlIndex(const QObject* root);

  // The control of that name and kind; the name must be that control's alone.
  template <class Control>
  Control* control(const QString& name) const {
    auto* found = qobject_cast<Control*>(byName_.value(name));
    if (found == nullptr) throwNoControl(name);
    return found;
  }

private:
  // A name that several objects share maps to null.
  QHash<QString, QObject*> byName_;
};

}  // namespace wexmoor
