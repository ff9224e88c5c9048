#pragma once
// A one-page form written as PDF text, with one field of each kind a user fills in, a read-only
// field, a field with a calculation script, and the fields' order on the page set apart from
// their places, so that tab order can be told from reading order.

#include <QRectF>
#include <QString>

namespace FormFixture {

// Field names, as the form's /T entries give them.
inline const char* const kName = "name";     // text, empty, with an empty appearance
inline const char* const kZip = "zip";       // text, comb of 5
inline const char* const kNotes = "notes";   // multi-line text
inline const char* const kSecret = "secret"; // password text
inline const char* const kAgree = "agree";   // check box, off (on state /Yes)
inline const char* const kColor = "color";   // radio group: /Red (on) and /Blue, no toggle to off
inline const char* const kCity = "city";     // combo: Berlin, Paris (chosen), Rome
inline const char* const kLangs = "langs";   // multi-select list: German/de, French/fr, Italian/it
inline const char* const kLocked = "locked"; // read-only text "Fixed"
inline const char* const kTotal = "total";   // text "7" with a calculation script setting 42

// Widget rectangles in page coordinates (y downwards on a 612 x 792 page).
constexpr QRectF kNameRect(72, 100, 200, 20);
constexpr QRectF kZipRect(72, 140, 100, 20);
constexpr QRectF kNotesRect(72, 180, 200, 60);
constexpr QRectF kAgreeRect(72, 260, 16, 16);
constexpr QRectF kRedRect(72, 300, 16, 16);
constexpr QRectF kBlueRect(120, 300, 16, 16);
constexpr QRectF kCityRect(72, 340, 150, 20);
constexpr QRectF kLangsRect(72, 380, 150, 50);
constexpr QRectF kLockedRect(72, 450, 150, 20);

// Writes the form; with rowTabs the page asks for row order (/Tabs /R), else the page's list
// order holds, which puts "notes" before "name".
bool Write(const QString& path, bool rowTabs = false);
// The same form with permissions that forbid filling it in: opened without a password, it needs
// the permission password "owner" to be filled in.
bool WriteProtected(const QString& path);

} // namespace FormFixture
