// Builders of the three pages of tabSpacing, each in its own file.
#pragma once

class QWidget;

namespace wexmoor {

void buildSteadyStatePage(QWidget* page);
void buildTransientPage(QWidget* page);
void buildSubIrrigationPage(QWidget* page);

}  // namespace wexmoor
