// Protection in the built program on a real X server (see tests/e2e/plugin/case_protection.cpp):
// encrypt a document from its window, open it again (the program asks for the password), remove the
// password by writing a copy, and become the owner with the permission password.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QTemporaryDir>

class E2EProtection : public QObject
{
    Q_OBJECT
private slots:
    void encryptReopenDecryptByCopyAndOwn()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(plain, 2));
        // Non-ASCII and a blank inside: the passwords travel as typed, in UTF-8.
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("protection"), {plain},
                           {{QStringLiteral("FILE"), plain},
                            {QStringLiteral("COPY"), dir.filePath(QStringLiteral("free.pdf"))},
                            {QStringLiteral("OPEN_PASSWORD"), QString::fromUtf8("\xc3\xb6"
                                                                                "ffnen pw")},
                            {QStringLiteral("PERMISSION_PASSWORD"), QStringLiteral("perm1ssion")}});
        E2E_RUN_CASE(result);
    }
};

KVTEST_MAIN(E2EProtection)
#include "e2e_protection.moc"
