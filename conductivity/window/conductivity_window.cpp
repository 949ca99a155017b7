// Builds frmHydCon at its places in twips and runs its calculation on what is typed.
#include "conductivity/window/conductivity_window.h"

#include <utility>
#include <variant>
#include <vector>

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/desktop_keys.h"
#include "widgets/fonts.h"
#include "widgets/form_builder.h"
#include "widgets/named_colours.h"
#include "widgets/option_frame.h"
#include "widgets/system_colours.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace wexmoor {

namespace {

// The client area and its top-left corner on the screen.
constexpr Twips windowPlace{3645, 810, 6360, 3495};

constexpr int firstRowTop = 240;
constexpr int rowPitch = 300;
constexpr int cellHeight = 285;

struct UnitOption {
  ConductivityUnit unit;
  const char* caption;
  int top;
};

// From top to bottom as they stand in fraHydCon.
constexpr std::array<UnitOption, unitCount> unitOptions = {{
    {ConductivityUnit::InchesPerHour, "inches/hour", 120},
    {ConductivityUnit::CentimetersPerHour, "centimeters/hour", 480},
    {ConductivityUnit::FeetPerHour, "feet/hour", 840},
    {ConductivityUnit::InchesPerDay, "inches/day", 1200},
    {ConductivityUnit::CentimetersPerDay, "centimeters/day", 1560},
    {ConductivityUnit::FeetPerDay, "feet/day", 1920},
    {ConductivityUnit::MicrometersPerSecond, "micrometers/second", 2280},
}};

QLineEdit* addCell(QWidget* frame, const QString& array, int row, int left, int width,
                   const QString& text, const QColor& background) {
  QLineEdit* cell = newTextBox(frame, QString("%1_%2").arg(array).arg(row));
  cell->setAlignment(Qt::AlignCenter);
  cell->setFont(requestedFont("MS Sans Serif", 8.25, true));
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, designBlue);
  cell->setPalette(palette);
  // A heading wider than its cell shows its beginning.
  writeText(cell, text);
  placeAt(cell, {left, firstRowTop + rowPitch * row, width, cellHeight});
  return cell;
}

}  // namespace

ConductivityWindow::ConductivityWindow()
    : showMessage_([this](const std::string& prompt) { showProgramMessage(this, prompt); }) {
  setObjectName("frmHydCon");
  setWindowTitle("Effective Conductivity");
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(windowFont());
  fillBackground(this, buttonFace());
  placeAt(this, windowPlace);
  // The controls stand at fixed places, so the window keeps its size.
  setFixedSize(size());

  buildLayerGrid();
  buildUnitOptions();
  QPushButton* calculateButton =
      addButton(this, "cmdK_Effect", "Calculate", {120, 2880, 6135, 495});
  connect(calculateButton, &QPushButton::clicked, this, &ConductivityWindow::calculate);
  setKeyboardOrder(calculateButton);
  useDesktopKeys(this);
  // The user starts by typing the first layer's thickness, over the design "1".
  txtX_[1]->setFocus();
  txtX_[1]->selectAll();
}

void ConductivityWindow::setMessageHandler(MessageHandler handler) {
  showMessage_ = std::move(handler);
}

void ConductivityWindow::buildLayerGrid() {
  QFrame* grid = addFrame(this, "fraShape", {120, 120, 3795, 2685});
  const QColor heading = buttonFace();
  txtPoint_[0] = addCell(grid, "txtPoint", 0, 120, 850, "Layer", heading);
  txtX_[0] = addCell(grid, "txtX", 0, 1005, 1365, "Thickness (in)", heading);
  txtY_[0] = addCell(grid, "txtY", 0, 2400, 1245, "Conductivity", heading);
  for (int row = 1; row <= layerCount; ++row) {
    const QString first = row == 1 ? "1" : "";
    txtPoint_[row] = addCell(grid, "txtPoint", row, 120, 850, QString::number(row), heading);
    txtX_[row] = addCell(grid, "txtX", row, 1005, 1365, first, windowBackground());
    txtY_[row] = addCell(grid, "txtY", row, 2400, 1245, first, windowBackground());
  }
}

void ConductivityWindow::buildUnitOptions() {
  OptionFrame* frame = addOptionFrame(this, "fraHydCon", {4200, 120, 2055, 2655});
  for (const UnitOption& option : unitOptions) {
    const int index = static_cast<int>(option.unit);
    optUnits_[index] =
        frame->addOption(QString("optUnits_%1").arg(index), option.caption,
                         {120, option.top, 1815, 255}, option.unit == ConductivityUnit::FeetPerDay);
  }
}

void ConductivityWindow::setKeyboardOrder(QWidget* calculateButton) {
  std::vector<QWidget*> order(optUnits_.begin(), optUnits_.begin() + 5);
  for (int row : {0, 7, 6, 5, 4, 3, 2, 1}) {
    order.insert(order.end(), {txtY_[row], txtX_[row], txtPoint_[row]});
  }
  order.push_back(calculateButton);
  order.insert(order.end(), {optUnits_[5], optUnits_[6]});
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

Profile ConductivityWindow::profile() const {
  Profile layers;
  for (int row = 1; row <= layerCount; ++row) {
    layers[static_cast<std::size_t>(row - 1)] = {txtX_[row]->text().toStdString(),
                                                 txtY_[row]->text().toStdString()};
  }
  return layers;
}

ConductivityUnit ConductivityWindow::selectedUnit() const {
  for (int index = 0; index < unitCount; ++index) {
    if (optUnits_[index]->isChecked()) return static_cast<ConductivityUnit>(index);
  }
  return ConductivityUnit::FeetPerDay;
}

void ConductivityWindow::calculate() {
  const auto result = effectiveConductivity(profile(), selectedUnit());
  if (const auto* fault = std::get_if<Fault>(&result)) {
    showMessage_(faultMessage(*fault));
    return;
  }
  emit handOver(QString::fromStdString(std::get<std::string>(result)));
  close();
}

}  // namespace wexmoor
