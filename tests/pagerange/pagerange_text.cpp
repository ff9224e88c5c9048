// Range text: page lists written as text, the shape every typed range must have, and what the one
// shared parser reads from it (ascending pages, each once; refusals leave the caller's list alone).
#include "kvtest.h"

#include "pagerange.h"

// Each test takes its rows from the _data slot of the same name. Shape and parsing are tested
// apart because they can disagree: the reversed range 12-3 has the shape while the parser refuses
// 5-3, and empty text lacks the shape yet parses successfully to no pages.
class PageRangeText : public QObject
{
    Q_OBJECT

private slots:
    void listToText_data()
    {
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QList<int>{} << "";
        QTest::newRow("one page") << QList<int>{5} << "5";
        QTest::newRow("same page thrice") << QList<int>{2, 2, 2} << "2";
        QTest::newRow("unordered run") << QList<int>{3, 1, 2} << "1-3";
        QTest::newRow("runs and singles") << QList<int>{1, 2, 4, 6, 7, 8} << "1-2,4,6-8";
        // Two neighbouring pages already make a run, so the result is 9-10 and not 9,10.
        QTest::newRow("descending pair") << QList<int>{10, 9} << "9-10";
        QTest::newRow("gap") << QList<int>{4, 6} << "4,6";
        // In order the pages are 1, 2, 2, 3, 3, 7; a repeat must neither break the run nor start
        // another one.
        QTest::newRow("duplicates inside runs") << QList<int>{3, 1, 2, 2, 3, 7} << "1-3,7";
    }

    void listToText()
    {
        QFETCH(QList<int>, pages);
        QFETCH(QString, text);
        QCOMPARE(PageListToRangeText(pages), text);
    }

    void shape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one page") << "1" << true;
        QTest::newRow("range") << "1-5" << true;
        QTest::newRow("list") << "1,3,5-7" << true;
        QTest::newRow("reversed range has the shape") << "12-3" << true;
        QTest::newRow("leading zeros") << "007" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading comma") << ",1" << false;
        QTest::newRow("trailing comma") << "1," << false;
        QTest::newRow("double comma") << "1,,2" << false;
        QTest::newRow("double hyphen") << "1--3" << false;
        QTest::newRow("leading hyphen") << "-3" << false;
        QTest::newRow("two hyphens") << "1-2-3" << false;
        QTest::newRow("blank") << "1, 3" << false;
        QTest::newRow("letter before a valid list") << "x1-3" << false;
        QTest::newRow("semicolon") << "1;3,4" << false;
        // U+0663 counts as a digit for QChar::isDigit, so this row fails if the check accepts more
        // than 0 to 9.
        QTest::newRow("digits of another script") << QString::fromUtf8("\u0663") << false;
    }

    void shape()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsPageRangeText(text), valid);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxPage");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("list and range") << "1,3,5,7-10" << 10 << true << QList<int>{1, 3, 5, 7, 8, 9, 10};
        QTest::newRow("each page once") << "2,2,1-3" << 10 << true << QList<int>{1, 2, 3};
        QTest::newRow("ascending whatever the order") << "9,3-4,1" << 10 << true << QList<int>{1, 3, 4, 9};
        QTest::newRow("one-page range") << "4-4" << 10 << true << QList<int>{4};
        QTest::newRow("leading zeros") << "007" << 10 << true << QList<int>{7};
        QTest::newRow("every page") << "1-10" << 10 << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("reversed range") << "5-3" << 10 << false << QList<int>{};
        QTest::newRow("3-1") << "3-1" << 10 << false << QList<int>{};
        QTest::newRow("page 0") << "0" << 10 << false << QList<int>{};
        QTest::newRow("past the end") << "11" << 10 << false << QList<int>{};
        QTest::newRow("range past the end") << "8-12" << 10 << false << QList<int>{};
        // The number does not fit a 32-bit int, so it must lead to a refusal and not wrap round to
        // some valid page.
        QTest::newRow("overflowing number") << "99999999999" << 10 << false << QList<int>{};
        QTest::newRow("overflowing range end") << "1-99999999999" << 10 << false << QList<int>{};
        // The limit here is 5, so the end of the range decides. Expanding the range before
        // checking it would build over two billion entries.
        QTest::newRow("huge range on a huge document") << "1-2147483647" << 5 << false << QList<int>{};
        // Success without pages still replaces the caller's list: 42, 43 must give way to an empty
        // list.
        QTest::newRow("no digits") << "" << 10 << true << QList<int>{};
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, maxPage);
        QFETCH(bool, ok);
        QFETCH(QList<int>, pages);
        // No row expects 42 or 43, so a parser that appends to the list, or fills it partly before
        // refusing, is caught by the last comparison.
        const QList<int> before{42, 43};
        QList<int> result = before;
        QCOMPARE(ParsePageRange(text, result, 1, maxPage), ok);
        QCOMPARE(result, ok ? pages : before);
    }
};

KVTEST_MAIN(PageRangeText)
#include "pagerange_text.moc"
