#include "pictures_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

namespace mediagen::art {

QColor rowColor(int row) {
  static const std::array<QColor, 10> colors = {QColor(0xe8, 0x3b, 0x2e), QColor(0xf2, 0x71, 0x1f),
                                                QColor(0xf7, 0xa3, 0x1c), QColor(0xf4, 0xcf, 0x22),
                                                QColor(0x97, 0xc9, 0x3b), QColor(0x2f, 0xb4, 0x5a),
                                                QColor(0x1f, 0xb2, 0xaa), QColor(0x23, 0x9b, 0xe0),
                                                QColor(0x3f, 0x68, 0xd8), QColor(0x7b, 0x4f, 0xd0)};
  return colors[static_cast<std::size_t>(((row % 10) + 10) % 10)];
}

QImage blank(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QImage transparent(int width, int height) {
  return blank(width, height, Qt::transparent);
}

void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont dejaVu(int pixelSize, bool bold, bool condensed, bool serif) {
  QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  if (condensed) font.setStretch(QFont::Condensed);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void brick(QPainter& p, const QRectF& r, const QColor& base, qreal bevel) {
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient body(r.topLeft(), r.bottomLeft());
  body.setColorAt(0.0, base.lighter(135));
  body.setColorAt(0.45, base);
  body.setColorAt(1.0, base.darker(125));
  p.fillRect(r, body);
  if (bevel > 0) {
    const QColor light = base.lighter(175);
    const QColor dark = base.darker(190);
    QPainterPath top;
    top.moveTo(r.topLeft());
    top.lineTo(r.topRight());
    top.lineTo(r.right() - bevel, r.top() + bevel);
    top.lineTo(r.left() + bevel, r.top() + bevel);
    top.closeSubpath();
    QPainterPath left;
    left.moveTo(r.topLeft());
    left.lineTo(r.left() + bevel, r.top() + bevel);
    left.lineTo(r.left() + bevel, r.bottom() - bevel);
    left.lineTo(r.bottomLeft());
    left.closeSubpath();
    QPainterPath bottom;
    bottom.moveTo(r.bottomLeft());
    bottom.lineTo(r.left() + bevel, r.bottom() - bevel);
    bottom.lineTo(r.right() - bevel, r.bottom() - bevel);
    bottom.lineTo(r.bottomRight());
    bottom.closeSubpath();
    QPainterPath right;
    right.moveTo(r.topRight());
    right.lineTo(r.bottomRight());
    right.lineTo(r.right() - bevel, r.bottom() - bevel);
    right.lineTo(r.right() - bevel, r.top() + bevel);
    right.closeSubpath();
    QColor l2 = light;
    l2.setAlpha(200);
    QColor d2 = dark;
    d2.setAlpha(200);
    p.fillPath(top, l2);
    p.fillPath(left, light.darker(108));
    p.fillPath(bottom, d2);
    p.fillPath(right, dark.lighter(110));
  }
  p.restore();
}

namespace {

QPainterPath textOutline(const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

void paintPath(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
               qreal outlineWidth) {
  p.save();
  if (outlineWidth > 0) {
    QPen pen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
  }
  p.fillPath(path, fill);
  p.restore();
}

}  // namespace

void fittedText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                const QBrush& fill, const QColor& outline, qreal outlineWidth, bool stretch) {
  QPainterPath path = textOutline(text, font);
  const QRectF bounds = path.boundingRect();
  qreal sx = box.width() / bounds.width();
  qreal sy = box.height() / bounds.height();
  if (!stretch) sx = sy = std::min(sx, sy);
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-bounds.center().x(), -bounds.center().y());
  paintPath(p, t.map(path), fill, outline, outlineWidth);
}

void centredText(QPainter& p, const QString& text, const QFont& font, const QPointF& centre,
                 const QBrush& fill, const QColor& outline, qreal outlineWidth) {
  QPainterPath path = textOutline(text, font);
  const QRectF bounds = path.boundingRect();
  path.translate(centre - bounds.center());
  paintPath(p, path, fill, outline, outlineWidth);
}

int Dice::below(int n) {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
}

double Dice::unit() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

}  // namespace mediagen::art
