// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/TypeToJump.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class TAnnouncement;

// Shows the chart picture at its natural size and reports mouse presses and
// releases in picture coordinates. Qt grabs the mouse from press to release,
// so a release that ends a press begun here arrives here even outside the
// picture, with coordinates outside it.
//
// It also makes the chart usable without a mouse: with the keyboard focus, the
// arrow keys move a focus frame from cell to cell and Enter or Space chooses
// the framed element. Typing an atomic number or a symbol moves the frame to
// that element, as the arrow keys would. The frame appears only after the
// first arrow key or typed element, so until then the picture is shown
// exactly as drawn.
class TPictureControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPictureControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    [[nodiscard]] const QImage &picture() const { return m_picture; }
    [[nodiscard]] QSize sizeHint() const override;

    // The element the focus frame is on, or 0 while no key has put it on one.
    [[nodiscard]] int framedElement() const { return m_framed; }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void elementChosen(int atomicNumber);
    // The frame has moved onto cell (picture coordinates).
    void frameMoved(const QRect &cell);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void describe(int atomicNumber);
    void moveFrame(int atomicNumber);
    void announceFramedCell();
    void tellNothingNamed(const QString &typed);
    [[nodiscard]] bool typeToJump(const QKeyEvent *event);
    [[nodiscard]] quint64 keyTime(const QKeyEvent *event);

    QImage m_picture;
    int m_framed = 0;
    int m_described = 0;
    TTypeToJump m_typing;
    QElapsedTimer m_keyClock;
    TAnnouncement *m_announcement = nullptr;
};
