// Finding the window's controls by their names.
#pragma once

#include <stdexcept>
#include <string>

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

// The control of that name and kind under root; a missing one is a fault in
// the window's construction.
template <class Control>
Control* control(const QObject* root, const QString& name) {
  auto* found = root->findChild<Control*>(name);
  if (found == nullptr) {
    throw std::logic_error("the window has no control named " + name.toStdString());
  }
  return found;
}

}  // namespace wexmoor
