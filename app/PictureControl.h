// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its natural size and reports mouse presses and releases
// in picture coordinates. Qt grabs the mouse from press to release, so a
// release that ends a press begun here arrives here even outside the picture,
// with coordinates outside it.
class TPictureControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPictureControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    [[nodiscard]] const QImage &picture() const { return m_picture; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};
