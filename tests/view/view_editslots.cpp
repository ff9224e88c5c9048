// The view's commands that gather data for a document dialog: the document properties of the open
// document, and nothing without one.
#include "cpdfcore.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "viewfixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

class ViewEditSlots : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void docPropertyDescribesTheOpenDocument()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageSize = QSizeF(612, 792);
        spec.author = QStringLiteral("Tester");
        spec.creationDate = QStringLiteral("D:20210307140509");
        const QString path = m_dir.filePath(QStringLiteral("described.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        QSignalSpy spy(&fixture.View(), &CPdfWidget::SignalDocProperty);

        // The menu key the context menu and the window's command send.
        QVERIFY(QMetaObject::invokeMethod(&fixture.View(), "SlotMenuTriggered",
                                          Q_ARG(QVariant, QStringLiteral("doc_property"))));
        QCOMPARE(spy.count(), 1);
        const QVariantMap map = spy.at(0).at(0).toMap();
        QCOMPARE(map.size(), 16);
        QCOMPARE(map.value("file").toString(), QStringLiteral("described.pdf"));
        QCOMPARE(map.value("page_count").toInt(), 3);
        QCOMPARE(map.value("page_size").toSizeF(), QSizeF(612, 792));
        QCOMPARE(map.value("author").toString(), QStringLiteral("Tester"));
        QCOMPARE(map.value("creation_date").toString(), QStringLiteral("03/07/2021 14:05:09"));
        QCOMPARE(map.value("major_version").toInt(), 1);
        QCOMPARE(map.value("minor_version").toInt(), 7);
        QVERIFY(!map.value("file_size").toString().isEmpty());
    }

    void docPropertyWithoutDocumentStops()
    {
        CPdfWidget view;
        QSignalSpy spy(&view, &CPdfWidget::SignalDocProperty);
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPopupDocProperty"));
        QCOMPARE(spy.count(), 0);
    }
};

KVTEST_MAIN(ViewEditSlots)
#include "view_editslots.moc"
