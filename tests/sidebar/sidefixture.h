#pragma once
// Fixtures of the Annotations, Attachments and Properties pages: documents with comments and
// attached files as other producers write them, and a document window to show them in.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <QStringList>

#include <functional>
#include <memory>

class QPainter;

class CPdfCore;
class MainBox;
struct MainBoxUi;

namespace SideFixture {

// A document window on a file, shown in a 1000 x 700 parent.
struct Window
{
    std::unique_ptr<QWidget> parent;
    MainBox* box = nullptr;

    bool Open(const QString& path);
    const MainBoxUi& Ui() const;
    CPdfCore* Core() const;
};

// Writes bytes to path; answers whether all of them were written.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Three pages of comments, in /Annots order:
//   page 1: a sticky note (object 7; author "<b>x</b>", contents "Note <i>one</i>", dated today at
//           08:09:10), then a square (object 6; author "Alice", contents "Square", dated 7 March 2024
//           9:05:00);
//   page 2: a caret (object 8), a kind the lists leave out;
//   page 3: a circle (object 9; author "Bob", no contents, no date).
QByteArray CommentsPdf();

struct File
{
    QByteArray name; // the name as the document writes it (a PDF string body, unescaped bytes)
    QByteArray bytes;
};
// A page of 300 x 300 with the given document-level files, their file specifications numbered in
// list order (ascending ids) while the name tree lists them in reverse; the files are dated
// 7 March 2024 9:05:00. With commentFile, a second page carries a file-attachment comment whose
// file is named commentFile->name.
QByteArray AttachmentsPdf(const QList<File>& files, const File* commentFile = nullptr);

// An A4 page (595 x 842) showing a 2 x 2 picture over page points (100, 100) - (300, 200).
QByteArray ImagePdf();

// The texts that paint drew, each as one string, in drawing order: what a reader sees written,
// with any markup left as it was drawn.
QStringList DrawnTexts(const std::function<void(QPainter*)>& paint);

} // namespace SideFixture
