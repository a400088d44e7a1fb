#pragma once
// Reads a help page (well-formed HTML) into the elements the tests look at:
// its worked examples and the rows of its menu tables.
//
// An example is an element with class "example" and a data-kind; its inputs
// are the texts of the elements of class "in" inside it, its outputs those of
// class "out" (data-name tells several apart), and its other data-* attributes
// are its settings:
//
//   <span class="example" data-kind="sheet"><code class="in">2^10</code> 得
//   <code class="out">1024</code></span>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <ostream>
#include <stdexcept>

namespace testsupport {

struct HelpElement {
    QString tag;
    QMap<QString, QString> attributes;
    QString text; // of the element and everything inside it
    qint64 line = 0;
    QList<HelpElement> children;

    bool hasClass(const QString& name) const {
        return attributes.value(QStringLiteral("class")).split(QLatin1Char(' ')).contains(name);
    }
};

struct HelpExample {
    QString page; // the file name
    qint64 line = 0;
    QString kind;
    QMap<QString, QString> settings; // data-* attributes without "data-"
    QStringList inputs;              // in document order
    QMap<QString, QString> namedInputs;
    QMap<QString, QString> outputs; // by data-name; "" for an unnamed one
};

// Failure messages name an example by its place in its page.
inline void PrintTo(const HelpExample& example, std::ostream* os) {
    *os << example.page.toStdString() << ":" << example.line << " (" << example.kind.toStdString()
        << ")";
}

namespace helppage {

inline HelpElement readElement(QXmlStreamReader& xml) {
    HelpElement element;
    element.tag = xml.name().toString();
    element.line = xml.lineNumber();
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters() || xml.isEntityReference()) {
            element.text += xml.text();
        } else if (xml.isStartElement()) {
            element.children.append(readElement(xml));
            element.text += element.children.constLast().text;
        }
    }
    return element;
}

inline void collect(const HelpElement& element, const QString& cls, QList<HelpElement>& found) {
    if (element.hasClass(cls))
        found.append(element);
    for (const HelpElement& child : element.children)
        collect(child, cls, found);
}

inline void collectIf(const HelpElement& element, const QString& attribute,
                      QList<HelpElement>& found) {
    if (element.attributes.contains(attribute))
        found.append(element);
    for (const HelpElement& child : element.children)
        collectIf(child, attribute, found);
}

} // namespace helppage

// The whole page as one element tree; throws when it is not well-formed.
inline HelpElement ReadHelpPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    HelpElement root;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            root = helppage::readElement(xml);
    }
    if (xml.hasError())
        throw std::runtime_error(path.toStdString() + ":" + std::to_string(xml.lineNumber()) +
                                 ": " + xml.errorString().toStdString());
    return root;
}

// The elements of a page that carry `attribute`, in document order.
inline QList<HelpElement> ElementsWithAttribute(const HelpElement& page, const QString& attribute) {
    QList<HelpElement> found;
    helppage::collectIf(page, attribute, found);
    return found;
}

// The rows of a page's menu tables by the menu item they describe
// (<tr data-menu="mmiNew">), each as its text.
inline QMap<QString, QString> DescribedMenuItems(const QString& path) {
    QMap<QString, QString> described;
    for (const HelpElement& row : ElementsWithAttribute(ReadHelpPage(path), "data-menu"))
        described.insert(row.attributes.value(QStringLiteral("data-menu")), row.text.simplified());
    return described;
}

// Whether a menu table row names the item's caption (without its "&") and its
// shortcut as QKeySequence::PortableText writes it ("无" for none).
inline bool DescribesMenuItem(const QString& row, const QString& caption, const QString& shortcut) {
    return row.contains(QString(caption).remove(QLatin1Char('&'))) &&
           row.contains(shortcut.isEmpty() ? QStringLiteral("无") : shortcut);
}

inline QList<HelpExample> ReadHelpExamples(const QString& path) {
    const HelpElement page = ReadHelpPage(path);
    QList<HelpElement> elements;
    helppage::collect(page, QStringLiteral("example"), elements);
    QList<HelpExample> examples;
    for (const HelpElement& element : elements) {
        HelpExample example;
        example.page = path.section(QLatin1Char('/'), -1);
        example.line = element.line;
        for (auto it = element.attributes.cbegin(); it != element.attributes.cend(); ++it)
            if (it.key().startsWith(QLatin1String("data-")))
                example.settings.insert(it.key().mid(5), it.value());
        example.kind = example.settings.take(QStringLiteral("kind"));
        QList<HelpElement> parts;
        helppage::collect(element, QStringLiteral("in"), parts);
        for (const HelpElement& part : parts) {
            example.inputs << part.text;
            const QString name = part.attributes.value(QStringLiteral("data-name"));
            if (!name.isEmpty())
                example.namedInputs.insert(name, part.text);
        }
        parts.clear();
        helppage::collect(element, QStringLiteral("out"), parts);
        for (const HelpElement& part : parts)
            example.outputs.insert(part.attributes.value(QStringLiteral("data-name")),
                                   part.text.simplified());
        examples << example;
    }
    return examples;
}

} // namespace testsupport
