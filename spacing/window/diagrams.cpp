// Picture boxes with their diagram bitmaps, value boxes and the symbols placed over them.
#include "spacing/window/diagrams.h"

#include <initializer_list>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "assets/diagrams/diagram_pictures.h"
#include "spacing/window/controls.h"
#include "widgets/fonts.h"
#include "widgets/named_colours.h"
#include "widgets/picture_box.h"
#include "widgets/rule.h"
#include "widgets/system_colours.h"
#include "widgets/text_box.h"

namespace wexmoor {

namespace {

// A field and the place of its box in twips, measured on the picture's client area and not on the
// window.
struct ValueBox {
  Field field;
  Twips place;
};

void addValueBoxes(PictureBox* picture, std::initializer_list<ValueBox> boxes) {
  const QFont font = requestedFont("MS Sans Serif", 8.25, true);
  for (const ValueBox& value : boxes) {
    QLineEdit* box = newTextBox(picture, nameOf(value.field));
    writeText(box, QString::fromStdString(std::string(designText(value.field))));
    box->setFont(font);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, designLavender);
    palette.setColor(QPalette::Text, designBlue);
    box->setPalette(palette);
    picture->placeOnClient(box, value.place);
  }
}

void addSymbol(PictureBox* picture, const QString& name, const QString& caption,
               const Twips& place, const QFont& font, const QColor& background) {
  auto* label = new QLabel(caption, picture);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, designBlue);
  palette.setColor(QPalette::Window, background);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  picture->placeOnClient(label, place);
}

}  // namespace

void buildDiagrams(QWidget* window) {
  auto* steady = new PictureBox("picSteady", {6720, 1560, 6930, 3270}, window);
  steady->setPicture(diagrams::steadyState);
  addValueBoxes(steady, {
                            {Field::txtSdd, {720, 600, 735, 375}},
                            {Field::txtSd, {0, 2040, 495, 375}},
                            {Field::txtSM, {3720, 960, 855, 285}},
                            {Field::txtSK, {5880, 240, 735, 285}},
                            {Field::txtS2r, {6360, 1800, 495, 375}},
                            {Field::txtSde, {1320, 1920, 1095, 285}},
                            {Field::txtSS, {3840, 2040, 975, 375}},
                        });

  auto* kirkham = new PictureBox("picKirkham", {6720, 1560, 6930, 3270}, window);
  kirkham->setPicture(diagrams::kirkham);
  addValueBoxes(kirkham, {
                             {Field::txtKt, {3240, 90, 975, 225}},
                             {Field::txtKb, {960, 840, 735, 285}},
                             {Field::txtKd, {960, 1920, 735, 285}},
                             {Field::txtKK, {4320, 960, 615, 285}},
                             {Field::txtK2r, {6360, 1560, 495, 285}},
                             {Field::txtKS, {3840, 1920, 855, 285}},
                         });
  kirkham->hide();

  auto* transient = new PictureBox("picTransient", {6720, 1560, 6930, 3270}, window);
  transient->setPicture(diagrams::transient);
  addValueBoxes(transient, {
                               {Field::txtTdd, {600, 600, 495, 285}},
                               {Field::txtTd, {0, 1920, 495, 285}},
                               {Field::txtTm0, {2520, 960, 735, 285}},
                               {Field::txtTm1, {4200, 960, 615, 285}},
                               {Field::txtTk, {5880, 600, 735, 285}},
                               {Field::txtTf, {5400, 2400, 855, 285}},
                               {Field::txtT2r, {6360, 1680, 495, 285}},
                               {Field::txtTde, {1320, 2040, 855, 285}},
                               {Field::txtTs, {3840, 2040, 855, 285}},
                           });
  addSymbol(transient, "Label8", "f", {5520, 2040, 375, 375},
            requestedFont("Arial Narrow", 14.25, true), titleBarText());
  transient->hide();

  auto* subIrrigate = new PictureBox("picSubIrrigate", {6720, 1560, 6930, 3330}, window);
  subIrrigate->setPicture(diagrams::subirrigation);
  addValueBoxes(subIrrigate, {
                                 {Field::txtSbdd, {720, 720, 735, 375}},
                                 {Field::txtSbY0, {5280, 720, 735, 285}},
                                 {Field::txtSbM, {3840, 1080, 855, 285}},
                                 {Field::txtSb2r, {6240, 1320, 495, 375}},
                                 {Field::txtSbde, {1200, 1920, 1095, 285}},
                                 {Field::txtSbS, {4080, 1920, 975, 375}},
                                 {Field::txtSbd, {80, 2280, 495, 375}},
                                 {Field::txtSbK, {5640, 2160, 735, 285}},
                             });
  addSymbol(subIrrigate, "Label15", "K", {6360, 2400, 375, 375},
            requestedFont("MS Sans Serif", 13.5, true), designWhite);
  auto* drainDepth =
      new Rule(subIrrigate, 600, 120, 600, 1440, designBlue, 3, subIrrigate->clientOrigin());
  drainDepth->setObjectName("Line2");
}

}  // namespace wexmoor
