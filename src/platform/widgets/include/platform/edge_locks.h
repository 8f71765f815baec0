// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace platform {

// Which edges of a control keep their distance from the same edges of its
// container when the container is resized.
struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// Keeps controls locked to the edges of their container. The distances are
// taken from each control's geometry against the container's design size, so
// controls can be locked before the container has been laid out. A control
// with both edges of an axis locked stretches with the container; with only
// the far edge locked it moves. Computed sizes never go below 0.
//
// A stretching control may ask for a least size on the axes it stretches
// along: the container's minimum size is then set so that it keeps that much
// room beside the distances locked around it, and set again when those
// distances grow (redesign).
class EdgeLocks : public QObject {
  Q_OBJECT

 public:
  EdgeLocks(QWidget* container, QSize designSize);

  // The control must be a child of the container and already placed at its
  // design geometry. `least`: the least width and height it is to keep,
  // counted on the axes along which it stretches (none when invalid).
  void lock(QWidget* control, Edges edges, QSize least = QSize());

  // Takes every locked control's present geometry as its place at a new
  // design size (a window grown for a larger font).
  void redesign(QSize designSize);

  // Places every locked control for the given container size.
  void apply(QSize containerSize);

  // A control's geometry for a container size: exposed for the layout math.
  static QRect placed(QRect design, QSize designSize, Edges edges, QSize containerSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Locked {
    QPointer<QWidget> control;
    QRect design;
    Edges edges;
    QSize least;
  };

  // Sets the container's minimum size from the least sizes asked for.
  void keepLeastSizes();

  QWidget* container_;
  QSize designSize_;
  QList<Locked> locked_;
};

}  // namespace platform
