// SPDX-License-Identifier: MIT
//
// Orvantis Table of elements. Three layers: the core library (data/, platform/,
// settings/ and the core/ folders of app/ and dialogs/) has no widgets; the
// forms library (formsupport/ and the forms/ folders) holds one unit per
// window; app/main.cpp only starts the program. Every user action enters through a handler of a form, which
// calls the core and shows any error itself (runHandler), so no exception ever
// reaches Qt's event loop.
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TMain;
}
class QLabel;
class QScrollArea;
class TPictureControl;

class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    [[nodiscard]] TPictureControl *image1() const { return Image1; }
    [[nodiscard]] QLabel *statusPanel() const { return StatusPanel; }

public slots:
    void Exit1Click();
    void SearchbyAtomicNumber1Click();
    // Shows element a in the dialog kind the settings select, or refuses a
    // number outside 1 to 112. Throws ESettingsError for a stored value that is
    // not text; the handler that called it reports that.
    void DisplayElement(int atomicNumber);
    void Searchby1Click();
    void SearchbySymbol1Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void About1Click();
    void Options2Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectMenu();

    // The layout, held by pointer so that the includers of this header need
    // not see the generated one.
    std::unique_ptr<Ui::TMain> ui;
    QScrollArea *ClientArea = nullptr;
    TPictureControl *Image1 = nullptr;
    QLabel *StatusPanel = nullptr;
};

// The one main window, from start-up until the program ends.
extern TMain *Main;
