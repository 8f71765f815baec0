// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QListWidget>

namespace dialogs {

// A one-column list in which one row at a time can be selected and, once a
// row is selected, the player cannot clear the selection: a click on the
// empty space below the rows, a drag into it, or a click with the control
// key on the selected row leaves it selected. The program itself still can.
class ListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // The index of the one selected row, or -1.
  int selectedRow() const;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace dialogs
