// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/help_window.h"

#include <QScrollBar>
#include <array>
#include <cmath>

#include "media/help_texts.h"
#include "media/pictures.h"
#include "platform/application.h"
#include "platform/edge_locks.h"

using platform::Canvas;
using platform::Graphics;

namespace {

// The size the controls' places and edge locks refer to.
constexpr QSize kDesignSize(794, 547);

// The characters of a line of help text that the window keeps room for.
constexpr int kReadableCharacters = 40;

struct Topic {
  const char* caption;
  QString (*text)();
};

// The rows of the topic list, in order.
const std::array<Topic, 12> kTopics{{
    {"Program Info", &media::zth_programinfo},
    {"Play the Game", &media::zth_playthegame},
    {"Preferences", &media::zth_preferences},
    {"File Menu", &media::zth_file},
    {"Speed Menu", &media::zth_speed},
    {"Paddle Menu", &media::zth_paddle},
    {"Ball Menu", &media::zth_ball},
    {"Color Menu", &media::zth_color},
    {"Sound Menu", &media::zth_sound},
    {"Scoring", &media::zth_scoring},
    {"Hidden Features", &media::zth_hidden},
    {"Bugs, etc.", &media::zth_bugs},
}};

}  // namespace

HelpWindow::HelpWindow() : DialogWindow(Kind::Modeless) {
  Layout();
  CreateControls();
  CategoryList_Open(*CategoryList());
}

void HelpWindow::Layout() {
  // A document window: close and minimise, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setWindowTitle(QStringLiteral("Pelloria Pro Help"));
  // The minimum follows from the text area and the topic list, once they are
  // locked to the edges (CreateControls0).
  setMaximumSize(32000, 32000);
  resize(kDesignSize);
  setSizeGripEnabled(false);
  locks_ = new platform::EdgeLocks(this, kDesignSize);
}

void HelpWindow::CreateControls() {
  CreateControls0();
}

void HelpWindow::CreateControls0() {
  // Both the default and the cancel button: Return and Escape close the
  // window as the button does.
  QPushButton* button = makeButton(pushButton1_, {694, 507, 80, 20}, QStringLiteral("Close"), true);
  locks_->lock(button, {false, false, true, true});
  platform::connectHandler(button, &QPushButton::clicked, this,
                           [this, button] { PushButton1_Action(*button); });

  // Plain text, black on white, wrapped, read only.
  QPlainTextEdit* text = make(textArea1_, {182, 14, 592, 481});
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text->setPalette(palette);
  // The window shrinks no further than lines of some 40 characters beside
  // the scroll bar.
  const int readable = kReadableCharacters * text->fontMetrics().averageCharWidth() +
                       text->verticalScrollBar()->sizeHint().width() + 2 * text->frameWidth() +
                       2 * int(std::ceil(text->document()->documentMargin()));
  locks_->lock(text, {true, true, true, true}, QSize(readable, 0));

  Canvas* canvas = make(canvas1_, {20, 14, 120, 120});
  canvas->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };

  dialogs::ListBox* list = make(categoryList_, {20, 146, 150, 349});
  for (const Topic& topic : kTopics) list->addItem(QString::fromLatin1(topic.caption));
  // Nor than every topic in view.
  const int allRows = list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth();
  locks_->lock(list, {true, true, false, true}, QSize(0, allRows));
  platform::connectHandler(list, &QListWidget::itemSelectionChanged, this,
                           [this, list] { CategoryList_Change(*list); });
  // The keyboard chooses the topic first.
  keyboardStartsOn(list);
}

void HelpWindow::PushButton1_Action(QPushButton&) {
  close();
}

void HelpWindow::Canvas1_Paint(Canvas&, Graphics& g) {
  g.drawPicture(media::help120(), 0, 0);
}

void HelpWindow::CategoryList_Open(dialogs::ListBox&) {
  TextArea1()->setPlainText(media::zth_programinfo());
}

void HelpWindow::CategoryList_Change(dialogs::ListBox& list) {
  const int row = list.selectedRow();
  if (row >= 0 && row < int(kTopics.size())) TextArea1()->setPlainText(kTopics[row].text());
  TextArea1()->verticalScrollBar()->setValue(0);
}
