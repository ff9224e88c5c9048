// A form filled in the built program on a real X server (see tests/e2e/plugin/case_forms.cpp): a
// text field typed into and a check box clicked, the file saved; other PDF tools then read the
// typed value and the check box's state from the saved file.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// One page with a text field at (72, 100)-(272, 120), a check box at (72, 150)-(88, 166), a hidden
// text field and a second text field at (72, 200)-(272, 220), page coordinates, y downwards on a
// 792-point page; Tab from the check box passes the hidden field over.
QByteArray FormFile()
{
    auto stream = [](const QByteArray& data) {
        return "<< /Type /XObject /Subtype /Form /BBox [0 0 16 16] /Length " +
               QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
    };
    return PdfFixtures::AssemblePdf({
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R 9 0 R 10 0 R] /DR << /Font << "
        "/Helv "
        "6 0 R >> >> /DA (/Helv 0 Tf 0 g) >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R 9 0 R 10 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [72 672 272 692] /F 4 /P 3 0 R "
        "/DA (/Helv 12 Tf 0 g) /MK << /BC [0 0 0] >> >>",
        "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [72 626 88 642] /F 4 /P 3 0 R /V /Off "
        "/AS /Off /AP << /N << /Yes 7 0 R /Off 8 0 R >> >> >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        stream("0 0 0 rg 3 3 10 10 re f 0 0 0 RG 0.5 0.5 15 15 re S"),
        stream("0 0 0 RG 0.5 0.5 15 15 re S"),
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (ghost) /Rect [300 572 500 592] /F 6 /P 3 0 R "
        "/DA (/Helv 12 Tf 0 g) >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (city) /Rect [72 572 272 592] /F 4 /P 3 0 R "
        "/DA (/Helv 12 Tf 0 g) /MK << /BC [0 0 0] >> >>",
    });
}

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class E2EForms : public QObject
{
    Q_OBJECT
private slots:
    void fillAndSave()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("mutool").isEmpty())
            QSKIP("pdftotext or mutool missing");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FormFile());
        file.close();
        const QString typed = QStringLiteral("Ada Lovelace");
        const QString city = QStringLiteral("Marylebone");
        const E2ERunner::Result result = E2ERunner::Run(QStringLiteral("forms"), {path},
                                                        {{QStringLiteral("FILE"), path},
                                                         {QStringLiteral("NAME"), typed},
                                                         {QStringLiteral("CITY"), city}});
        E2E_RUN_CASE(result);
        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.contains(typed), qPrintable(text));
        QVERIFY2(text.contains(city), qPrintable(text));
        // Tab passed the hidden field over: nothing was typed into it.
        const QString ghost =
            Run(QStringLiteral("mutool"),
                {QStringLiteral("show"), path, QStringLiteral("trailer/Root/AcroForm/Fields/3/V")});
        QVERIFY2(!ghost.contains(city), qPrintable(ghost));
        const QString agree =
            Run(QStringLiteral("mutool"),
                {QStringLiteral("show"), path, QStringLiteral("trailer/Root/AcroForm/Fields/2/V")});
        QVERIFY2(agree.contains(QStringLiteral("/Yes")), qPrintable(agree));
    }
};

KVTEST_MAIN(E2EForms)
#include "e2e_forms.moc"
