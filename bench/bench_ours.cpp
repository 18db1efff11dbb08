// SPDX-License-Identifier: MIT
// The program under measurement, driven through its own start-up and its own
// DisplayElement. Modes (SETTINGS is a scratch folder for QSettings):
//   picture FILE              write the chart picture, for the bare program
//   start SETTINGS            start as main.cpp does, report the first painted frame
//   dialogs SETTINGS ROUNDS   time 112 normal dialogs against 112 bare ones, per round
//   memory SETTINGS           open every dialog once, report VmHWM
//   soak SETTINGS COUNT       open and close COUNT normal dialogs, report VmRSS
//   phases SETTINGS SPAWN-NS  where the time of start-up and of one dialog goes;
//                             SPAWN-NS is the parent's clock just before it spawned this
#include "BareForms.h"
#include "BenchSupport.h"

#include "app/core/TablePicture.h"
#include "app/forms/Application.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/FormFonts.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
void print(const char *key, std::int64_t value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
    std::fflush(stdout);
}

// What the program's dialog shows for element a, read back from its widgets,
// so the bare dialog shows exactly the same texts.
TBareContent contentOf(int atomicNumber)
{
    TEInfo2 dialog;
    dialog.Props = propertyTexts(atomicNumber);
    dialog.Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    dialog.FormActivate();
    // By the layout's object names, as the tests find them.
    const auto label = [&dialog](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
    const auto box = [&dialog](const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name))->text(); };
    const auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    TBareContent content;
    for (int row = 0; row < 16; ++row) {
        content.captions[std::size_t(row)] = grid->item(row, 0)->text();
        content.values[std::size_t(row)] = grid->item(row, 1)->text();
    }
    content.configuration = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    content.level = label("VELev");
    content.orbital = label("VOrb");
    content.electrons = label("VENo");
    content.boxes = {box("Edit1"), box("Edit2"), box("Edit3"), box("Edit4")};
    content.sLabel = label("LOrb1");
    content.pLabel = label("LOrb2");
    content.symbol = label("LSymbol");
    for (const char *dot : {"Dot1", "Dot2", "Dot3", "Dot4", "Dot5", "Dot6", "Dot7", "Dot8"})
        content.dots += dialog.findChild<QLabel *>(QLatin1String(dot))->isHidden() ? 0 : 1;
    return content;
}

void runBareDialog(const TBareContent &content)
{
    TBareDialog dialog;
    dialog.fill(content);
    dialog.exec();
}

// The main window as main.cpp makes it, drawn once.
struct TShownMain
{
    TMain window;
    TShownMain()
    {
        Main = &window;
        window.showMaximized();
        waitForFirstPaint(window.image1());
    }
};

int runDialogs(int rounds)
{
    TShownMain shown;
    std::vector<TBareContent> contents;
    for (int a = 1; a <= ElementCount; ++a)
        contents.push_back(contentOf(a));

    TModalCloser closer;
    const auto oursRound = [] {
        const std::int64_t t0 = monotonicNs();
        for (int a = 1; a <= ElementCount; ++a)
            Main->DisplayElement(a);
        return monotonicNs() - t0;
    };
    const auto bareRound = [&contents] {
        const std::int64_t t0 = monotonicNs();
        for (const TBareContent &content : contents)
            runBareDialog(content);
        return monotonicNs() - t0;
    };
    // One round of each to fill the caches both share, then alternate which
    // side goes first so neither always runs on the other's leftovers.
    (void)oursRound();
    (void)bareRound();
    const int warmPainted = closer.painted();
    const int warmActivated = closer.activated();
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            print("ours", oursRound());
            print("bare", bareRound());
        } else {
            print("bare", bareRound());
            print("ours", oursRound());
        }
    }
    // Each counted round shows 112 dialogs per side; every one must have been
    // painted (and, where the platform activates windows, activated).
    print("expected", std::int64_t(rounds) * 2 * ElementCount);
    print("painted", closer.painted() - warmPainted);
    print("activated", closer.activated() - warmActivated);
    return 0;
}

void setDialogKind(int kind)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLatin1(SettingsOrganization),
                       QString::fromLatin1(SettingsApplication));
    settings.setValue(QStringLiteral("ElementInfo/Dialog"), QString::number(kind));
    settings.sync();
}

int runMemory()
{
    TShownMain shown;
    TModalCloser closer;
    // Elements from every row of the chart and both lower rows.
    const int elements[] = {1, 8, 26, 57, 79, 92, 104, 112};
    for (int a : elements)
        Main->DisplayElement(a);
    setDialogKind(SimplifiedDialogKind);
    for (int a : elements)
        Main->DisplayElement(a);
    setDialogKind(NormalDialogKind);
    Main->SearchbyAtomicNumber1Click();
    Main->Searchby1Click();
    Main->SearchbySymbol1Click();
    Main->Options2Click();
    Main->About1Click();
    print("opened", closer.painted());
    print("hwm", procStatusKb("VmHWM"));
    return 0;
}

int runSoak(int count)
{
    // glibc moves its threshold for mapping large blocks up after the first
    // one is freed, and from then on serves them from the heap, which then
    // grows by a step whenever that first happens: a fixed threshold keeps the
    // figure to what the program keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    TShownMain shown;
    TModalCloser closer;
    for (int i = 0; i < count; ++i) {
        Main->DisplayElement(i % ElementCount + 1);
        if ((i + 1) % 100 == 0) {
            std::printf("rss %d %ld\n", i + 1, procStatusKb("VmRSS"));
            std::fflush(stdout);
        }
    }
    print("opened", closer.painted());
    return 0;
}

// Times each step of start-up and of one dialog separately, to show which of
// them makes the difference to the bare program.
int runPhases(int &argc, char **argv, std::int64_t spawned)
{
    const auto ms = [](std::int64_t ns) { return double(ns) / 1e6; };
    std::int64_t t = monotonicNs();
    const auto lap = [&t, &ms](const char *what) {
        const std::int64_t now = monotonicNs();
        std::printf("  %-44s %8.2f ms\n", what, ms(now - t));
        t = now;
    };
    std::printf("start-up of one process; each step warms what the next would otherwise pay for\n");
    std::printf("  %-44s %8.2f ms\n", "spawn, load libraries, reach main()", ms(t - spawned));
    TApplication application(argc, argv);
    lap("TApplication constructed");
    (void)QFontDatabase::families();
    lap("font database populated (fontconfig)");
    (void)QFontMetrics(formFont()).horizontalAdvance(QStringLiteral("&File &Edit"));
    lap("form font resolved and measured");
    {
        QImage glyphs(64, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&glyphs);
        painter.setFont(formFont());
        painter.drawText(0, 12, QStringLiteral("FileEditOptionsHelp"));
    }
    lap("form font's glyphs drawn once");
    {
        const QImage picture = drawTablePicture();
        lap("drawTablePicture()");
    }
    for (const char *image : {":/images/orvantis-table.xpm", ":/images/cut.xpm", ":/images/copy.xpm",
                              ":/images/paste.xpm"})
        (void)QIcon(QString::fromLatin1(image)).pixmap(16, 16);
    lap("window and menu icons decoded");
    TMain window;
    Main = &window;
    lap("TMain constructed (the rest)");
    TPaintProfile profile;
    profile.watch(&window);
    window.showMaximized();
    lap("showMaximized()");
    waitForFirstPaint(window.image1());
    lap("first frame painted, of which paint events:");
    profile.print();

    std::printf("one normal dialog, element 26, after a warm-up of all 112\n");
    {
        TModalCloser closer;
        for (int a = 1; a <= ElementCount; ++a)
            Main->DisplayElement(a);
    }
    const TBareContent content = contentOf(26);
    constexpr int Repeats = 50;
    double construct = 0, fill = 0, activate = 0, shown = 0, destroy = 0, store = 0;
    double bareConstruct = 0, bareFill = 0, bareShown = 0, bareDestroy = 0;
    for (int i = 0; i < Repeats; ++i) {
        TModalCloser closer;
        std::int64_t s = monotonicNs();
        {
            TSettingsStore settings;
            (void)readDisplayDialogKind(settings);
            (void)readPropertyOrder(settings);
        }
        std::int64_t e = monotonicNs();
        store += ms(e - s);
        s = e;
        auto dialog = std::make_unique<TEInfo2>();
        e = monotonicNs();
        construct += ms(e - s);
        s = e;
        dialog->Props = propertyTexts(26);
        dialog->Occupancy = ElectronTable[25];
        e = monotonicNs();
        fill += ms(e - s);
        s = e;
        dialog->FormActivate();
        e = monotonicNs();
        activate += ms(e - s);
        s = e;
        dialog->exec();
        e = monotonicNs();
        shown += ms(e - s);
        s = e;
        dialog.reset();
        e = monotonicNs();
        destroy += ms(e - s);

        s = monotonicNs();
        auto bare = std::make_unique<TBareDialog>();
        e = monotonicNs();
        bareConstruct += ms(e - s);
        s = e;
        bare->fill(content);
        e = monotonicNs();
        bareFill += ms(e - s);
        s = e;
        bare->exec();
        e = monotonicNs();
        bareShown += ms(e - s);
        s = e;
        bare.reset();
        e = monotonicNs();
        bareDestroy += ms(e - s);
    }
    const auto row = [Repeats](const char *what, double ours, double bare) {
        if (bare < 0)
            std::printf("  %-44s %8.3f ms\n", what, ours / Repeats);
        else
            std::printf("  %-44s %8.3f ms   bare %8.3f ms\n", what, ours / Repeats, bare / Repeats);
    };
    row("settings store: open, read 17 values", store, -1);
    row("construct", construct, bareConstruct);
    row("fill fields", fill, bareFill);
    row("FormActivate() once", activate, -1);
    row("exec(): show, activate, paint, close", shown, bareShown);
    row("destroy", destroy, bareDestroy);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s picture FILE | start|dialogs|memory|soak|phases SETTINGS [N]\n",
                     argv[0]);
        return 2;
    }
    const char *mode = argv[1];
    if (std::strcmp(mode, "picture") == 0) {
        QGuiApplication application(argc, argv);
        return drawTablePicture().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    redirectSettings(QString::fromLocal8Bit(argv[2]));
    const long long count = argc > 3 ? std::atoll(argv[3]) : 0;

    if (std::strcmp(mode, "phases") == 0)
        return runPhases(argc, argv, count > 0 ? count : monotonicNs());

    // From here on exactly as main.cpp starts the program.
    TApplication application(argc, argv);
    if (std::strcmp(mode, "start") == 0) {
        TMain window;
        Main = &window;
        reportFirstPaint(window.image1());
        window.showMaximized();
        return application.exec();
    }
    if (std::strcmp(mode, "dialogs") == 0)
        return runDialogs(count > 0 ? int(count) : 10);
    if (std::strcmp(mode, "memory") == 0)
        return runMemory();
    if (std::strcmp(mode, "soak") == 0)
        return runSoak(count > 0 ? int(count) : 1000);
    std::fprintf(stderr, "unknown mode %s\n", mode);
    return 2;
}
