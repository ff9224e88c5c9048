// Every text the code of a translated module passes through tr() has a finished translation in each
// of that module's language files, with the same placeholders. The texts are collected from the
// sources by lupdate, as a translator would collect them.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QMessageBox>
#include <QSet>
#include <QTranslator>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Source folders of each module that has translation files.
const QMap<QString, QStringList>& ModuleSources()
{
    // The keys are the names of the folders below the qm folder, and everyModuleIsKnown holds the
    // two together. A new module with .ts files needs an entry here, since the other tests only go
    // through this map.
    static const QMap<QString, QStringList> modules = {
        {QStringLiteral("core"), {QStringLiteral("src/core")}},
        {QStringLiteral("home"), {QStringLiteral("src/main/home")}},
        {QStringLiteral("settings"), {QStringLiteral("src/main/settings")}},
        {QStringLiteral("pdf"), {QStringLiteral("src/pdf")}},
        {QStringLiteral("main"), {QStringLiteral("src/main/shell"), QStringLiteral("src/main/main.cpp")}},
        {QStringLiteral("tools"), {QStringLiteral("src/tools")}},
    };
    return modules;
}

// The data folder lies two levels below the root. cleanPath resolves the ".." in the text, so
// messages show plain paths.
QString SourceRoot()
{
    return QDir::cleanPath(KvTest::DataDir() + QStringLiteral("/../.."));
}

QString QmFolder()
{
    return SourceRoot() + QStringLiteral("/res/conf/common/qm");
}

struct Message
{
    QString translation;
    // The type attribute of the translation element. It is empty for a finished translation; any
    // other value, such as "unfinished", counts as a fault in everyTextTranslated.
    QString type;
};

// context + "\x1f" + source -> message
QHash<QString, Message> ReadTs(const QString& path, QString* error)
{
    // The separator 0x1f cannot occur in XML text, so a context and a source text always join to
    // an unambiguous key, and the same text in two contexts stays two entries.
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // Both counts start again with each message element and are judged at its end. The first
    // miscounted message sets the error and later ones leave it alone, but reading goes on.
    int sources = 0;
    int translations = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A message holds one text and its translation. Two texts in one message (what a line-wise
        // merge of two branches leaves) compile, but the tools keep only one of them: the other
        // shows untranslated.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message") &&
            (sources != 1 || translations != 1) && error->isEmpty())
            *error = QStringLiteral("line %1: a message with %2 texts and %3 translations")
                         .arg(xml.lineNumber())
                         .arg(sources)
                         .arg(translations);
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            sources = 0;
            translations = 0;
        } else if (xml.name() == QLatin1String("name")) {
            // A context's name stands before its messages, so the value kept here applies to all
            // messages until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            ++sources;
            // readElementText also takes the end tag. The source must be kept in a variable
            // because its translation is a later element, and only there is the key complete.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++translations;
            // Has to be read before the element's text, since reading the text moves the reader on
            // and the attributes are lost. Child elements are included because plural forms are
            // stored as children; without that they would be an XML error.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.insert(context + QChar(0x1f) + source,
                            {xml.readElementText(QXmlStreamReader::IncludeChildElements), type});
        }
    }
    // Broken XML replaces a miscount noted earlier, as it explains more. The messages read so far
    // are still returned, so callers must look at the error first.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Order and repetition do not count, since a translation may turn a sentence round: "%2 of %1, %2"
// gives "%1" and "%2", the same as "%1: %2". A dropped or added number makes the lists differ.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

QStringList EditionLanguages()
{
    QFile file(SourceRoot() + QStringLiteral("/res/conf/kv_overseas/language.json"));
    QStringList names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString name = entry.toObject().value(QStringLiteral("Name")).toString();
        // The source texts are themselves English, so that language needs no translation file.
        if (name != QLatin1String("English"))
            names << name;
    }
    return names;
}

// The texts lupdate collects from a module's sources, as ReadTs gives them; error tells why none.
QHash<QString, Message> CollectTexts(const QString& module, QString* error)
{
    // The search path comes first, then the folder where Debian-like systems keep the Qt 5 tools
    // without linking them into the path. Without the tool the test fails with this reason instead
    // of passing unchecked.
    QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        lupdate =
            QStandardPaths::findExecutable(QStringLiteral("lupdate"), {QStringLiteral("/usr/lib/qt5/bin")});
    if (lupdate.isEmpty()) {
        *error = QStringLiteral("lupdate (qttools5-dev-tools) is needed to collect the texts");
        return {};
    }
    // Removed with all its content when the function returns, so the collected file has to be read
    // before that.
    QTemporaryDir scratch;
    const QString collected = scratch.filePath(QStringLiteral("collected.ts"));
    // Source locations are left out because only contexts and texts are compared.
    QStringList arguments = {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const QString& folder : ModuleSources().value(module))
        arguments << SourceRoot() + QLatin1Char('/') + folder;
    arguments << QStringLiteral("-ts") << collected;
    QProcess process;
    process.start(lupdate, arguments);
    // waitForFinished is also false when the program could not be started or needs more than two
    // minutes. The exit code is looked at only after it has ended.
    if (!scratch.isValid() || !process.waitForFinished(120000) || process.exitCode() != 0) {
        *error =
            QStringLiteral("lupdate failed for module %1: %2 %3")
                .arg(module, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    // The file is new, so none of its entries has a translation. Callers use the keys alone.
    return ReadTs(collected, error);
}

// Records what is asked of the translators while installed, and translates nothing itself.
class RecordingTranslator : public QTranslator
{
public:
    // Returning a null string tells Qt to go on to the next translator and at last to the source
    // text, so the window looks the same with or without the recorder.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (context && sourceText && *sourceText)
            asked.insert(QString::fromUtf8(context) + QChar(0x1f) + QString::fromUtf8(sourceText));
        return QString();
    }
    // Nothing is loaded here, so the base class would call itself empty and installTranslator
    // would report a failure.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class. The keys have the form ReadTs uses,
    // so both sets can be compared directly.
    mutable QSet<QString> asked;
};

} // namespace

class TestI18nTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyModuleIsKnown();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void shownTextsAreCollected();
};

// Keeps a folder of translations from being skipped silently: a module that is missing in
// ModuleSources would have no row in everyTextTranslated. Folders without .ts files are passed
// over.
void TestI18nTranslations::everyModuleIsKnown()
{
    const QStringList folders = QDir(QmFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!folders.isEmpty());
    for (const QString& folder : folders) {
        if (!QDir(QmFolder() + QLatin1Char('/') + folder).entryList({QStringLiteral("*.ts")}).isEmpty())
            QVERIFY2(
                ModuleSources().contains(folder),
                qPrintable(
                    QStringLiteral("translations of module \"%1\" have no source folders here").arg(folder)));
    }
}

void TestI18nTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("module");
    // One row for each module, so a failure names its module and the others are still checked.
    for (auto it = ModuleSources().cbegin(); it != ModuleSources().cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestI18nTranslations::everyTextTranslated()
{
    QFETCH(QString, module);
    QString error;
    const QHash<QString, Message> used = CollectTexts(module, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!used.isEmpty());

    // Faults are gathered over all languages and reported together, so one run lists everything a
    // translator has to do. Only a file that cannot be read properly ends the test at once.
    QStringList faults;
    for (const QString& language : EditionLanguages()) {
        const QString path = QStringLiteral("%1/%2/%3.ts").arg(QmFolder(), module, language);
        if (!QFile::exists(path)) {
            faults << QStringLiteral("%1: missing").arg(path);
            continue;
        }
        const QHash<QString, Message> translated = ReadTs(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
        for (auto it = used.cbegin(); it != used.cend(); ++it) {
            // Everything after the first separator, so the key "QObject", 0x1f, "Open" gives
            // "Open" for the message.
            const QString source = it.key().section(QChar(0x1f), 1);
            const auto found = translated.constFind(it.key());
            // The order matters: the entry must exist before its type is read, and placeholders
            // are compared only for a finished text, so each text is reported once with its first
            // cause.
            if (found == translated.cend())
                faults << QStringLiteral("%1.ts: no entry for \"%2\"").arg(language, source);
            else if (!found->type.isEmpty() || found->translation.isEmpty())
                faults << QStringLiteral("%1.ts: unfinished \"%2\"").arg(language, source);
            else if (Placeholders(found->translation) != Placeholders(source))
                faults << QStringLiteral("%1.ts: placeholders differ in \"%2\"").arg(language, source);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

// A text handed to tr() through a variable is collected only where it is marked as a text
// (QT_TRANSLATE_NOOP): every library text the document window and the message box ask to
// translate while they run must be one that the translation tools collect, or no translator ever
// sees it.
void TestI18nTranslations::shownTextsAreCollected()
{
    // Texts of all modules go into one set, since the window shows texts from several of them and
    // it does not matter which one a text was collected for.
    QSet<QString> collected;
    for (const QString& module : ModuleSources().keys()) {
        QString error;
        const QHash<QString, Message> used = CollectTexts(module, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (auto it = used.cbegin(); it != used.cend(); ++it)
            collected.insert(it.key());
    }
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 2));

    // Installed before the window is built, because many of its texts are translated in
    // constructors and would otherwise be missed.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        QWidget parent;
        parent.resize(1000, 700);
        int error = -1;
        auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(&parent, path, QVariantMap(), error));
        QVERIFY(window);
        const MainBoxUi& ui = window->UiForTest();
        // Edit modes and display modes are switched through so that texts asked for only on such a
        // change are recorded too.
        for (QAction* type : {ui.actionEditText, ui.actionEditImage, ui.actionEditLink, ui.actionEditAll})
            type->trigger();
        for (int mode = 0; mode < 4; ++mode)
            ui.pdfWidget->SetDisplayMode(mode, false);
        OxMessageBox box(false, &parent);
        // Two calls are enough for the captions of four buttons: Yes and No, then Ok and Cancel.
        // The box is never shown.
        box.SetButton(QMessageBox::Yes | QMessageBox::No);
        box.SetButton(QMessageBox::Ok | QMessageBox::Cancel);
    }
    // Recording ends before the set is walked through below, so it cannot change meanwhile.
    QCoreApplication::removeTranslator(&recorder);

    // Only texts in the QObject context are checked. Those asked for in other contexts, such as
    // Qt's own classes, are passed over because this project's tools need not collect them.
    const QString library = QStringLiteral("QObject") + QChar(0x1f);
    QStringList hidden;
    for (const QString& text : qAsConst(recorder.asked))
        if (text.startsWith(library) && !collected.contains(text))
            hidden << text.mid(library.size());
    hidden.sort();
    // Without this, a recorder that was never asked would leave nothing hidden and the test would
    // pass having checked nothing.
    QVERIFY(!recorder.asked.isEmpty());
    QVERIFY2(hidden.isEmpty(),
             qPrintable(QStringLiteral("not collected: ") + hidden.join(QStringLiteral(", "))));
}

KVTEST_MAIN_APP(TestI18nTranslations, OxApplication)
#include "i18n_translations.moc"
