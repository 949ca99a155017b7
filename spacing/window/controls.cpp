// The fault of a missing control, and the index of the window's controls by name.
#include "spacing/window/controls.h"

#include <stdexcept>
#include <string>

namespace wexmoor {

void throwNoControl(const QString& name) {
  throw std::logic_error("the window has no single control named " + name.toStdString());
}

ControlIndex::ControlIndex(const QObject* root) {
  for (QObject* object : root->findChildren<QObject*>()) {
    const QString name = object->objectName();
    if (name.isEmpty()) continue;
    const auto known = byName_.find(name);
    if (known == byName_.end()) {
      byName_.insert(name, object);
    } else {
      known.value() = nullptr;
    }
  }
}

}  // namespace wexmoor
