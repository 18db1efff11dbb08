// SPDX-License-Identifier: MIT
// Build tool: writes the desktop entry and the AppStream metainfo with their
// texts in every language the program speaks, taken from the program's own
// compiled catalogues, so translators keep all texts in one .ts per language.
//   orvantis-translate-metadata DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT LANGUAGE=QM...
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
constexpr const char *Context = "Metadata";

// The screenshots' captions, which the metainfo has only when the build is
// told where the screenshots are published.
const char *const ScreenshotCaptions[] = {
    QT_TRANSLATE_NOOP("Metadata", "The element chart"),
    QT_TRANSLATE_NOOP("Metadata", "The normal dialog with the electron structure of iron"),
    QT_TRANSLATE_NOOP("Metadata", "The simplified dialog"),
};

// Every translatable text of the two files, as lupdate reads them from here.
// The files must hold exactly these (a paragraph's line breaks and indents
// count as single blanks; the captions only with the screenshots), or the
// build stops: a changed text would otherwise lose its translations unnoticed.
const char *const Texts[] = {
    QT_TRANSLATE_NOOP("Metadata", "Orvantis table of elements"),
    QT_TRANSLATE_NOOP("Metadata", "Periodic table of the elements"),
    QT_TRANSLATE_NOOP("Metadata", "Look up the properties and electron structure of the chemical elements"),
    //: Search words of the desktop entry: each ends in a semicolon, the last too.
    QT_TRANSLATE_NOOP("Metadata", "chemistry;element;periodic;table;atom;electron;"),
    QT_TRANSLATE_NOOP("Metadata",
                      "A reference program for the chemical elements. The main window shows the element "
                      "chart with the 112 elements coloured as metals, non-metals and semi-metals; click a "
                      "cell, or find an element by atomic number, name or symbol, to see its sixteen stored "
                      "properties."),
    QT_TRANSLATE_NOOP("Metadata",
                      "The normal dialog lists the properties in an order you choose and shows the "
                      "element's electron configuration, its valence shell, an orbital box diagram and an "
                      "electron dot diagram. A simplified dialog shows the properties in fixed fields. "
                      "The chart can be used with the keyboard alone."),
    ScreenshotCaptions[0],
    ScreenshotCaptions[1],
    ScreenshotCaptions[2],
    QT_TRANSLATE_NOOP("Metadata", "periodic table"),
    QT_TRANSLATE_NOOP("Metadata", "chemistry"),
    QT_TRANSLATE_NOOP("Metadata", "element"),
    QT_TRANSLATE_NOOP("Metadata", "electron configuration"),
};

struct TLanguage
{
    QString name;
    std::unique_ptr<QTranslator> catalogue;
};

class TMetadata
{
public:
    explicit TMetadata(std::vector<TLanguage> languages) : m_languages(std::move(languages))
    {
        for (const char *text : Texts)
            m_known.insert(QString::fromUtf8(text));
    }

    // The text's translations, language by language, leaving out those that
    // are missing or the same as the English.
    QList<std::pair<QString, QString>> translations(const QString &english)
    {
        if (!m_known.contains(english))
            throw std::runtime_error("not among the translatable texts: " + english.toStdString());
        m_used.insert(english);
        QList<std::pair<QString, QString>> result;
        const QByteArray source = english.toUtf8();
        for (const TLanguage &language : m_languages) {
            const QString translated = language.catalogue->translate(Context, source.constData());
            if (!translated.isEmpty() && translated != english)
                result.append({language.name, translated});
        }
        return result;
    }

    // A text that the files need not hold.
    void excuse(const QString &english) { m_used.insert(english); }

    void checkAllUsed() const
    {
        for (const QString &text : m_known) {
            if (!m_used.contains(text))
                throw std::runtime_error("in neither file: " + text.toStdString());
        }
    }

private:
    std::vector<TLanguage> m_languages;
    QSet<QString> m_known;
    QSet<QString> m_used;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// After each English Name, GenericName, Comment and Keywords line, the same
// key with a [language] suffix per translation.
QByteArray translatedDesktopEntry(const QByteArray &english, TMetadata &metadata)
{
    static const QSet<QString> translatable = {QStringLiteral("Name"), QStringLiteral("GenericName"),
                                               QStringLiteral("Comment"), QStringLiteral("Keywords")};
    QByteArray out;
    for (const QByteArray &line : english.split('\n')) {
        out += line + '\n';
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(equals));
        if (equals < 0 || !translatable.contains(key))
            continue;
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        for (const auto &[language, text] : metadata.translations(value)) {
            if (key == QLatin1String("Keywords") && !text.endsWith(QLatin1Char(';')))
                throw std::runtime_error("Keywords[" + language.toStdString() + "] must end in ';'");
            if (text.contains(QLatin1Char('\n')))
                throw std::runtime_error("a line break in " + key.toStdString());
            out += QStringLiteral("%1[%2]=%3\n").arg(key, language, text).toUtf8();
        }
    }
    out.chop(1); // the split left one line more than there were line ends
    return out;
}

// After each English name, summary, description paragraph, screenshot caption
// and keyword, the same element with xml:lang per translation.
QByteArray translatedMetainfo(const QByteArray &english, TMetadata &metadata)
{
    static const QSet<QString> translatable = {QStringLiteral("name"), QStringLiteral("summary"),
                                               QStringLiteral("p"), QStringLiteral("caption"),
                                               QStringLiteral("keyword")};
    QXmlStreamReader reader(english);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    int depth = 0;
    QString componentName; // <name> is translatable only as the component's own
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString name = reader.name().toString();
            const bool ownText = translatable.contains(name) && !reader.attributes().hasAttribute(
                                     QStringLiteral("xml:lang"))
                                 && (name != QLatin1String("name") || depth == 2);
            if (!ownText) {
                writer.writeStartElement(name);
                writer.writeAttributes(reader.attributes());
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement)
                                     .simplified();
            --depth;
            writer.writeStartElement(name);
            writer.writeAttributes(attributes);
            writer.writeCharacters(text);
            writer.writeEndElement();
            for (const auto &[language, translated] : metadata.translations(text)) {
                writer.writeStartElement(name);
                writer.writeAttributes(attributes);
                writer.writeAttribute(QStringLiteral("xml:lang"), language);
                writer.writeCharacters(translated);
                writer.writeEndElement();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw std::runtime_error("metainfo: " + reader.errorString().toStdString());
    if (!english.contains("<screenshots>")) {
        for (const char *caption : ScreenshotCaptions)
            metadata.excuse(QString::fromUtf8(caption));
    }
    writer.writeEndDocument();
    return out;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: %s DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT LANGUAGE=QM...\n",
                     argv[0]);
        return 2;
    }
    try {
        std::vector<TLanguage> languages;
        for (const QString &argument : arguments.mid(5)) {
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            const QString qm = argument.section(QLatin1Char('='), 1);
            auto catalogue = std::make_unique<QTranslator>();
            if (!catalogue->load(qm))
                throw std::runtime_error("cannot load " + qm.toStdString());
            languages.push_back({name, std::move(catalogue)});
        }
        TMetadata metadata(std::move(languages));
        writeFile(arguments[2], translatedDesktopEntry(readFile(arguments[1]), metadata));
        writeFile(arguments[4], translatedMetainfo(readFile(arguments[3]), metadata));
        metadata.checkAllUsed();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
