// Draws the document window's icons into both skins' image folders:
//   window_icons <repo>/res/skin
// Each icon is a small line drawing on a 24 x 24 grid, written as a 48 x 48 PNG (sharp on 2x screens)
// in the skin's normal colour and, as "<name>_disable.png", in its disabled colour.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// One row of the table, drawn once per skin, with a second picture if the flag asks for it. Folder
// and name together form the key: "save", "delete" and "attach" each occur under both mainbox/tool
// and mainbox/side and are separate files. Two rows with the same pair would overwrite each other
// without a message, and both would be counted.
struct Icon
{
    // The path below <skin>/resoures/, without a slash at either end because main adds them. It
    // also takes part in the naming: main tests it for mainbox/tool and mainbox/side to decide
    // whether the normal picture gets the "_normal" suffix.
    const char* folder;
    // More than a file name: main reads its beginning and end to choose the suffix and the size.
    // Renaming a row to start with "icon_", "page_", "side_" or "mark_", or to end with "_empty",
    // can therefore change the name of the file or its dimensions as well.
    const char* name;
    // SVG elements in 24 x 24 coordinates, without the svg tag. What a shape does not set it
    // inherits from the wrapper in Svg: no fill, a 1.5 wide stroke in the skin's colour and round
    // ends. A shape may override any of these, as the empty-state pictures do with their 0.8 wide
    // strokes.
    const char* body;
    // Asks for the "_disable.png" twin. Setting it to false only stops the drawing; a twin from an
    // earlier run stays in the folder, as nothing here deletes files.
    bool withDisabled;
};

// "C" is the stroke colour, "A" the accent colour of the skin.
const Icon kIcons[] = {
    // Top bar.
    {"mainbox/tool", "save",
     "<path d='M5 4h11l3 3v13H5z'/><path d='M8 4v5h7V4'/><rect x='8' y='13' width='8' height='7'/>", true},
    {"mainbox/tool", "print",
     "<path d='M7 9V4h10v5'/><rect x='4' y='9' width='16' height='7' rx='1'/><path d='M7 14h10v6H7z'/>",
     true},
    {"mainbox/tool", "undo", "<path d='M9 6L5 10l4 4'/><path d='M5 10h9a5 5 0 0 1 0 10h-3'/>", true},
    {"mainbox/tool", "redo", "<path d='M15 6l4 4-4 4'/><path d='M19 10h-9a5 5 0 0 0 0 10h3'/>", true},
    {"mainbox/tool", "search", "<circle cx='11' cy='11' r='6'/><path d='M15.5 15.5L20 20'/>", false},
    {"mainbox/tool", "send", "<path d='M4 12L20 5l-4 15-4-6z'/><path d='M12 14l8-9'/>", true},
    {"mainbox/tool", "share",
     "<circle cx='17' cy='6' r='2.5'/><circle cx='7' cy='12' r='2.5'/><circle cx='17' cy='18' r='2.5'/><path "
     "d='M9.2 10.8l5.6-3.4M9.2 13.2l5.6 3.4'/>",
     true},
    // View strip.
    {"mainbox/tool", "zoomout", "<circle cx='11' cy='11' r='6.5'/><path d='M16 16l4 4M8 11h6'/>", true},
    {"mainbox/tool", "zoomin", "<circle cx='11' cy='11' r='6.5'/><path d='M16 16l4 4M8 11h6M11 8v6'/>", true},
    {"mainbox/tool", "rotate", "<path d='M18 12a6 6 0 1 1-2-4.5'/><path d='M17 3v5h-5'/>", false},
    {"mainbox/tool", "full", "<path d='M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5'/>", true},
    {"mainbox/tool", "actual",
     "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M9 9v6M15 9v6M12 10v.5M12 14v.5'/>", true},
    {"mainbox/tool", "page",
     "<rect x='6' y='3' width='12' height='18' rx='1'/><path d='M9 8h6M9 12h6M9 16h4'/>", true},
    {"mainbox/tool", "width",
     "<rect x='5' y='4' width='14' height='16' rx='1'/><path d='M3 12h18M6 10l-3 2 3 2M18 10l3 2-3 2'/>",
     true},
    {"mainbox/tool", "height",
     "<rect x='4' y='5' width='16' height='14' rx='1'/><path d='M12 3v18M10 6l2-3 2 3M10 18l2 3 2-3'/>",
     true},
    {"mainbox/tool", "default",
     "<rect x='5' y='3' width='14' height='18' rx='1'/><circle cx='12' cy='12' r='3'/><path d='M14 14l2 2'/>",
     true},
    {"mainbox/tool", "single_view", "<rect x='7' y='4' width='10' height='16' rx='1'/>", true},
    {"mainbox/tool", "single_scroll",
     "<rect x='7' y='2' width='10' height='9' rx='1'/><rect x='7' y='13' width='10' height='9' rx='1'/>",
     true},
    {"mainbox/tool", "two_view",
     "<rect x='3' y='5' width='8' height='14' rx='1'/><rect x='13' y='5' width='8' height='14' rx='1'/>",
     true},
    {"mainbox/tool", "two_scroll",
     "<rect x='3' y='2' width='8' height='9' rx='1'/><rect x='13' y='2' width='8' height='9' rx='1'/><rect "
     "x='3' y='13' width='8' height='9' rx='1'/><rect x='13' y='13' width='8' height='9' rx='1'/>",
     true},
    // Annotate strip.
    {"mainbox/tool", "hightext",
     "<path d='M5 19h14' stroke='A' stroke-width='3'/><path d='M8 15l4-10 4 10M9.5 11.5h5'/>", true},
    {"mainbox/tool", "higharea",
     "<rect x='4' y='6' width='16' height='12' rx='1' fill='A' fill-opacity='0.5'/>", true},
    {"mainbox/tool", "strike", "<path d='M8 18l4-12 4 12M9.5 14h5'/><path d='M4 12h16' stroke='A'/>", true},
    {"mainbox/tool", "underline", "<path d='M8 16l4-11 4 11M9.5 12.5h5'/><path d='M5 20h14' stroke='A'/>",
     true},
    {"mainbox/tool", "squiggly",
     "<path d='M8 15l4-11 4 11M9.5 11.5h5'/><path d='M4 20l2-2 2 2 2-2 2 2 2-2 2 2 2-2 2 2' stroke='A'/>",
     true},
    {"mainbox/tool", "pencil", "<path d='M5 19l1-4L16 5l3 3L9 18z'/><path d='M14 7l3 3'/>", true},
    {"mainbox/tool", "eraser", "<path d='M4 15l9-9 6 6-7 7H8z'/><path d='M9 10l6 6M12 20h8'/>", true},
    {"mainbox/tool", "text", "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M8 8h8M12 8v9'/>",
     true},
    {"mainbox/tool", "note", "<path d='M5 4h14v11l-5 5H5z'/><path d='M14 20v-5h5M8 9h8M8 12h5'/>", true},
    {"mainbox/tool", "attach",
     "<path d='M16 8l-6.5 6.5a2 2 0 0 0 3 3L19 11a4 4 0 0 0-6-6l-7 7a6 6 0 0 0 8.5 8.5L19 16'/>", true},
    {"mainbox/tool", "stamp", "<path d='M9 11V8a3 3 0 1 1 6 0v3'/><path d='M5 11h14v4H5zM6 19h12'/>", true},
    {"mainbox/tool", "eye_unchecked",
     "<path d='M2 12s4-6 10-6 10 6 10 6-4 6-10 6S2 12 2 12z'/><circle cx='12' cy='12' r='3'/>", true},
    {"mainbox/tool", "eye_checked",
     "<path d='M2 12s4-6 10-6 10 6 10 6-4 6-10 6S2 12 2 12z'/><circle cx='12' cy='12' r='3'/><path d='M4 "
     "4l16 16'/>",
     true},
    {"mainbox/tool", "rect", "<rect x='4' y='6' width='16' height='12'/>", true},
    {"mainbox/tool", "oval", "<ellipse cx='12' cy='12' rx='8' ry='6'/>", true},
    {"mainbox/tool", "line", "<path d='M5 19L19 5'/>", true},
    {"mainbox/tool", "arrow", "<path d='M5 19L19 5M11 5h8v8'/>", true},
    {"mainbox/tool", "polygon", "<path d='M12 4l8 6-3 9H7l-3-9z'/>", true},
    {"mainbox/tool", "lines", "<path d='M4 18l5-9 6 6 5-9'/>", true},
    // Edit strip.
    {"mainbox/tool", "edit_all", "<path d='M4 20h4L19 9l-4-4L4 16z'/><path d='M13 7l4 4'/>", true},
    {"mainbox/tool", "edit_text", "<path d='M5 6h10M10 6v12'/><path d='M17 13v6M14 16h6' stroke='A'/>", true},
    {"mainbox/tool", "edit_image",
     "<rect x='3' y='5' width='14' height='12' rx='1'/><path d='M3 14l4-4 4 4 2-2 4 4'/><path d='M19 15v6M16 "
     "18h6' stroke='A'/>",
     true},
    {"mainbox/tool", "edit_link",
     "<path d='M10 14a4 4 0 0 0 6 0l3-3a4 4 0 0 0-6-6l-1 1'/><path d='M14 10a4 4 0 0 0-6 0l-3 3a4 4 0 0 0 6 "
     "6l1-1'/>",
     true},
    {"mainbox/tool", "compress",
     "<path d='M6 3h9l4 4v14H6z'/><path d='M10 10l2 2 2-2M10 16l2-2 2 2M12 6v6M12 14v4'/>", true},
    // Page strip.
    {"mainbox/tool", "left", "<path d='M6 12a6 6 0 1 0 2-4.5'/><path d='M7 3v5h5'/>", true},
    {"mainbox/tool", "right", "<path d='M18 12a6 6 0 1 1-2-4.5'/><path d='M17 3v5h-5'/>", true},
    {"mainbox/tool", "delete", "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13M10 11v6M14 11v6'/>", true},
    {"mainbox/tool", "insert", "<rect x='5' y='3' width='14' height='18' rx='1'/><path d='M12 8v8M8 12h8'/>",
     true},
    {"mainbox/tool", "split",
     "<rect x='4' y='4' width='7' height='16' rx='1'/><rect x='13' y='4' width='7' height='16' rx='1'/>",
     true},
    {"mainbox/tool", "merge",
     "<rect x='3' y='4' width='7' height='10' rx='1'/><rect x='14' y='4' width='7' height='10' rx='1'/><path "
     "d='M6.5 14v3h11v-3M12 17v4'/>",
     true},
    {"mainbox/tool", "size",
     "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M8 16l8-8M11 8h5v5'/>", true},
    {"mainbox/tool", "reverse", "<path d='M7 4v16M4 17l3 3 3-3M17 20V4M14 7l3-3 3 3'/>", true},
    // Protect strip.
    {"mainbox/tool", "encrypt",
     "<rect x='5' y='11' width='14' height='10' rx='1'/><path d='M8 11V8a4 4 0 1 1 8 0v3M12 15v2'/>", true},
    {"mainbox/tool", "decrypt",
     "<rect x='5' y='11' width='14' height='10' rx='1'/><path d='M8 11V8a4 4 0 0 1 7.5-2M12 15v2'/>", true},
    // Convert strip.
    {"mainbox/tool", "cv_2word",
     "<path d='M6 3h9l4 4v14H6z'/><path d='M8.5 11l1.5 6 2-5 2 5 1.5-6' stroke='A'/>", true},
    {"mainbox/tool", "cv_2excel", "<path d='M6 3h9l4 4v14H6z'/><path d='M9 11l6 6M15 11l-6 6' stroke='A'/>",
     true},
    {"mainbox/tool", "cv_2ppt",
     "<path d='M6 3h9l4 4v14H6z'/><path d='M10 18v-7h3a2 2 0 0 1 0 4h-3' stroke='A'/>", true},
    {"mainbox/tool", "cv_2image",
     "<path d='M6 3h9l4 4v14H6z'/><path d='M8 18l3-4 2 2 1.5-2 2.5 4z' stroke='A'/>", true},
    {"mainbox/tool", "cv_office2",
     "<rect x='3' y='4' width='9' height='12' rx='1'/><path d='M12 14l4 0M14 12l2 2-2 2'/><path d='M16 "
     "8h5v12h-5z' stroke='A'/>",
     true},
    {"mainbox/tool", "cv_image2",
     "<rect x='3' y='5' width='10' height='9' rx='1'/><path d='M3 12l3-3 3 3'/><path d='M16 9h5v12h-5z' "
     "stroke='A'/><path d='M13 17h2'/>",
     true},
    {"mainbox/tool", "cv_batch", "<rect x='7' y='3' width='12' height='14' rx='1'/><path d='M4 7v14h12'/>",
     true},
    // Bottom bar.
    {"mainbox/tool", "tool_arrow", "<path d='M6 3l12 9-6 1-3 6z'/>", false},
    {"mainbox/tool", "tool_hand",
     "<path d='M8 12V6a1.5 1.5 0 0 1 3 0v5V4.5a1.5 1.5 0 0 1 3 0V11V6a1.5 1.5 0 0 1 3 0v8a6 6 0 0 1-6 6h-1a6 "
     "6 0 0 1-5-3l-2-4a1.5 1.5 0 0 1 2.5-1.5L8 14'/>",
     false},
    {"mainbox/tool", "tool_zoomout", "<path d='M6 12h12'/>", true},
    {"mainbox/tool", "tool_zoomin", "<path d='M6 12h12M12 6v12'/>", true},
    {"mainbox/tool", "tool_top", "<path d='M6 5h12M8 13l4-4 4 4M12 9v10'/>", true},
    {"mainbox/tool", "tool_pre", "<path d='M8 14l4-4 4 4'/>", true},
    {"mainbox/tool", "tool_next", "<path d='M8 10l4 4 4-4'/>", true},
    {"mainbox/tool", "tool_bottom", "<path d='M6 19h12M8 11l4 4 4-4M12 15V5'/>", true},
    {"mainbox/tool", "tool_close", "<path d='M7 12h10'/>", false},
    // Menus.
    {"mainbox/menu", "icon_clockwise", "<path d='M18 12a6 6 0 1 1-2-4.5'/><path d='M17 3v5h-5'/>", false},
    {"mainbox/menu", "icon_counter_clockwise", "<path d='M6 12a6 6 0 1 0 2-4.5'/><path d='M7 3v5h5'/>",
     false},
    {"mainbox/menu", "icon_actual",
     "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M9 9v6M15 9v6M12 10v.5M12 14v.5'/>", false},
    {"mainbox/menu", "icon_page",
     "<rect x='6' y='3' width='12' height='18' rx='1'/><path d='M9 8h6M9 12h6M9 16h4'/>", false},
    {"mainbox/menu", "icon_width",
     "<rect x='5' y='4' width='14' height='16' rx='1'/><path d='M3 12h18M6 10l-3 2 3 2M18 10l3 2-3 2'/>",
     false},
    {"mainbox/menu", "icon_height",
     "<rect x='4' y='5' width='16' height='14' rx='1'/><path d='M12 3v18M10 6l2-3 2 3M10 18l2 3 2-3'/>",
     false},
    {"mainbox/menu", "icon_link",
     "<path d='M10 14a4 4 0 0 0 6 0l3-3a4 4 0 0 0-6-6l-1 1'/><path d='M14 10a4 4 0 0 0-6 0l-3 3a4 4 0 0 0 6 "
     "6l1-1'/>",
     false},
    {"mainbox/menu", "icon_delete", "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13'/>", false},
    {"mainbox/menu", "icon_split_pdf", "<path d='M5 3h8l3 3v8H5z'/><path d='M11 17h8v4h-8z'/>", false},
    {"mainbox/menu", "icon_split_page",
     "<rect x='5' y='3' width='14' height='18' rx='1'/><path d='M12 3v18' stroke-dasharray='2 2'/>", false},
    {"mainbox/menu", "single_view", "<rect x='7' y='4' width='10' height='16' rx='1'/>", true},
    {"mainbox/menu", "single_scroll",
     "<rect x='7' y='2' width='10' height='9' rx='1'/><rect x='7' y='13' width='10' height='9' rx='1'/>",
     true},
    {"mainbox/menu", "two_view",
     "<rect x='3' y='5' width='8' height='14' rx='1'/><rect x='13' y='5' width='8' height='14' rx='1'/>",
     true},
    {"mainbox/menu", "two_scroll",
     "<rect x='3' y='2' width='8' height='9' rx='1'/><rect x='13' y='2' width='8' height='9' rx='1'/><rect "
     "x='3' y='13' width='8' height='9' rx='1'/><rect x='13' y='13' width='8' height='9' rx='1'/>",
     true},
    // Side bars.
    {"mainbox/side", "thumbnail",
     "<rect x='4' y='3' width='7' height='8' rx='1'/><rect x='13' y='3' width='7' height='8' rx='1'/><rect "
     "x='4' y='13' width='7' height='8' rx='1'/><rect x='13' y='13' width='7' height='8' rx='1'/>",
     true},
    {"mainbox/side", "bookmark", "<path d='M7 3h10v18l-5-4-5 4z'/>", true},
    {"mainbox/side", "comment", "<path d='M4 5h16v11H10l-4 4v-4H4z'/><path d='M8 9h8M8 12h5'/>", true},
    {"mainbox/side", "attach",
     "<path d='M16 8l-6.5 6.5a2 2 0 0 0 3 3L19 11a4 4 0 0 0-6-6l-7 7a6 6 0 0 0 8.5 8.5L19 16'/>", true},
    {"mainbox/side", "property",
     "<path d='M4 7h10M18 7h2M4 17h2M10 17h10'/><circle cx='16' cy='7' r='2'/><circle cx='8' cy='17' r='2'/>",
     true},
    {"mainbox/side", "side_left",
     "<rect x='4' y='4' width='16' height='16' rx='2'/><path d='M9 4v16M15 9l-3 3 3 3'/>", false},
    {"mainbox/side", "side_right",
     "<rect x='4' y='4' width='16' height='16' rx='2'/><path d='M15 4v16M9 9l3 3-3 3'/>", false},
    // The colour editor's screen picker: an eyedropper.
    {"mainbox/side", "picker",
     "<path d='M14.5 4.5l5 5-2.5 2.5-5-5z'/><path d='M13 8.5l-7 7V19h3.5l7-7'/><path d='M9 15h3'/>", true},
    // The Bookmarks side page: its tool row, close button and empty-state picture.
    {"mainbox/side", "add", "<path d='M7 3h10v18l-5-4-5 4z'/><path d='M12 7v6M9 10h6'/>", true},
    {"mainbox/side", "rename", "<path d='M4 20h4L19 9l-4-4L4 16z'/><path d='M13 7l4 4'/>", true},
    {"mainbox/side", "delete", "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13'/>", true},
    {"mainbox/side", "clear", "<path d='M4 6h10M4 11h10M4 16h6'/><path d='M15 14l5 5M20 14l-5 5'/>", true},
    {"mainbox/side", "page_close", "<path d='M7 7l10 10M17 7L7 17'/>", false},
    {"mainbox/side", "mark_empty",
     "<rect x='5' y='3' width='14' height='18' rx='1.5' stroke-width='0.8'/><path d='M8 14h8M8 17h5' "
     "stroke-width='0.8'/><path d='M10 3v7l2-1.5 2 1.5V3' stroke='A' stroke-width='0.8'/>",
     false},
    // The Attachments side page: its tool row and empty state.
    {"mainbox/side", "attach_add",
     "<path d='M14 8l-5.5 5.5a2 2 0 0 0 3 3L17 11a4 4 0 0 0-6-6l-6 6a6 6 0 0 0 8.5 8.5'/><path "
     "d='M19 15v6M16 18h6'/>",
     true},
    {"mainbox/side", "attach_open",
     "<path d='M13 4h7v7'/><path d='M20 4l-9 9'/><path d='M18 14v5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V7a1 1 0 0 1 "
     "1-1h5'/>",
     true},
    {"mainbox/side", "save",
     "<path d='M5 4h11l3 3v13H5z'/><path d='M8 4v5h7V4'/><rect x='8' y='13' width='8' height='7'/>", true},
    {"mainbox/side", "attch_empty",
     "<rect x='5' y='3' width='14' height='18' rx='1.5' stroke-width='0.8'/><path d='M14 8l-4.5 4.5a1.5 1.5 "
     "0 "
     "0 0 2 2L16 10a3 3 0 0 0-4.2-4.2L7.5 10a4.5 4.5 0 0 0 6.4 6.4' stroke='A' stroke-width='0.8'/>",
     false},
    // The Annotations side page: empty state, section marks and the icons of the annotation types
    // that no tool panel draws (panel_icons draws the others).
    {"mainbox/side", "annotate_empty",
     "<rect x='5' y='3' width='14' height='18' rx='1.5' stroke-width='0.8'/><path d='M8 15h8M8 18h5' "
     "stroke-width='0.8'/><path d='M8 6h8v6h-4l-2 2v-2H8z' stroke='A' stroke-width='0.8'/>",
     false},
    {"mainbox/side", "property_empty",
     "<rect x='5' y='3' width='14' height='18' rx='1.5' stroke-width='0.8'/><path d='M8 8h5M15.5 8H16M8 "
     "13h1M11.5 "
     "13H16M8 18h4' stroke-width='0.8'/><circle cx='14.2' cy='8' r='1.2' stroke='A' "
     "stroke-width='0.8'/><circle "
     "cx='10.2' cy='13' r='1.2' stroke='A' stroke-width='0.8'/>",
     false},
    {"mainbox/side", "page_checked", "<path d='M6 9l6 6 6-6'/>", false},
    {"mainbox/side", "page_unchecked", "<path d='M9 6l6 6-6 6'/>", false},
    {"mainbox/side", "icon_attach",
     "<path d='M16 8l-6.5 6.5a2 2 0 0 0 3 3L19 11a4 4 0 0 0-6-6l-7 7a6 6 0 0 0 8.5 8.5L19 16'/>", false},
    {"mainbox/side", "icon_higharea",
     "<rect x='4' y='6' width='16' height='12' rx='1' fill='A' fill-opacity='0.5'/>", false},
    {"mainbox/side", "icon_text",
     "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M8 8h8M12 8v9'/>", false},
    {"mainbox/side", "icon_hightext",
     "<path d='M5 19h14' stroke='A' stroke-width='3'/><path d='M8 15l4-10 4 10M9.5 11.5h5'/>", false},
    {"mainbox/side", "icon_pencil", "<path d='M5 19l1-4L16 5l3 3L9 18z'/><path d='M14 7l3 3'/>", false},
    {"mainbox/side", "icon_squiggly",
     "<path d='M8 15l4-11 4 11M9.5 11.5h5'/><path d='M4 20l2-2 2 2 2-2 2 2 2-2 2 2 2-2 2 2' stroke='A'/>",
     false},
    {"mainbox/side", "icon_stamp",
     "<path d='M9 4h6v5l2 3H7l2-3z'/><rect x='5' y='12' width='14' height='4' rx='1'/><path d='M5 20h14'/>",
     false},
    // Shared.
    {"core", "menu_down", "<path d='M7 10l5 5 5-5'/>", false},
    {"core", "more_normal", "<path d='M7 10l5 5 5-5'/>", false},
    {"common/button", "signout", "<path d='M10 5H5v14h5M14 8l4 4-4 4M18 12H9'/>", false},
    {"pdf", "lock",
     "<rect x='6' y='11' width='12' height='9' rx='1.5'/><path d='M8.5 11V8a3.5 3.5 0 1 1 7 0v3M12 14.5v2'/>",
     false},
};

// The colours of one skin and the folder it lives in. The colours are pasted as text into SVG
// attributes, so they have to be written in a form SVG understands, such as #rrggbb.
struct Skin
{
    const char* name;
    const char* normal;
    const char* disabled;
    // Used for the parts marked 'A' in the normal picture. The disabled picture gets the disabled
    // colour in its place.
    const char* accent;
};

// Draws an SVG text into a square PNG of the given side and saves it. It returns false if the text
// does not parse or the file cannot be written. Saving does not create folders, so the folder has
// to exist before the call; an existing file is replaced.
bool Render(const QString& svg, const QString& path, int side = 48)
{
    QSvgRenderer renderer(svg.toUtf8());
    // Leaving here, before anything is saved, keeps the old picture on disk when a body is broken.
    // The check only catches text that cannot be loaded: a wrong coordinate still parses and shows
    // up only in the picture.
    if (!renderer.isValid())
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // The memory of a new QImage is uninitialised. The clear ground also lets the icon sit on any
    // button colour.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Fills the whole image, whatever width and height the svg element names. At 48 pixels one
    // unit is 2 pixels, so a 1.5 wide stroke becomes 3. At 192 pixels one unit is 8: there a 0.8
    // wide stroke becomes 6.4, where the usual 1.5 would give a heavy 12.
    renderer.render(&painter);
    // The painter has to let go of the image before it is saved, so that all drawing is finished.
    painter.end();
    return image.save(path);
}

// Builds the full SVG for one row in one pair of colours. main calls it with the normal and the
// accent colour for the normal picture, and with the disabled colour twice for the twin.
QString Svg(const Icon& icon, const char* color, const char* accent)
{
    // A copy of the text, since the table is constant and each row is used again for the other
    // colours and the other skin.
    QString body = QString::fromLatin1(icon.body);
    // For the light skin stroke='A' becomes stroke='#ff9f0a', and fill='A' changes the same way.
    // The quotes are part of the search, so a capital A as a path command would not be touched. A
    // body without the marker passes through unchanged.
    body.replace(QLatin1String("'A'"), QStringLiteral("'%1'").arg(QLatin1String(accent)));
    // The viewBox sets the 24 x 24 grid the bodies are drawn on, and the scale follows from it;
    // changing it would shift or resize every icon. Both places are filled by one arg() call, so
    // text in the body is not searched for place markers again.
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 24 24' "
               "fill='none' stroke='%1' stroke-width='1.5' stroke-linecap='round' "
               "stroke-linejoin='round'>%2</svg>")
        .arg(QLatin1String(color), body);
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the argument check because it removes the options Qt knows, such as -platform,
    // from argc and argv. argv[1] is then the folder even if such an option was given first.
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: window_icons <repo>/res/skin\n";
        // 2 stands for a wrong call; a picture that could not be drawn or saved ends the program
        // with 1.
        return 2;
    }
    // The same values as in view_icons, which adds pictures to the same mainbox/menu folders. If
    // they differ, the icons of one menu no longer match.
    const Skin skins[] = {{"light", "#3c3c43", "#bdbdc2", "#ff9f0a"},
                          {"dark", "#e6e6ea", "#6a6a70", "#ffb340"}};
    int written = 0;
    for (const Skin& skin : skins) {
        for (const Icon& icon : kIcons) {
            // For the light skin and a row in mainbox/tool this gives
            // <argv[1]>/light/resoures/mainbox/tool. The spelling "resoures" is part of the path
            // on disk, and view_icons uses it too, so correcting it here alone would send the
            // pictures to another folder.
            const QString folder = QStringLiteral("%1/%2/resoures/%3")
                                       .arg(QString::fromLocal8Bit(argv[1]), QLatin1String(skin.name),
                                            QLatin1String(icon.folder));
            // Creates missing parents as well and does nothing if the folder is there, so it can
            // run for each row. It has to come before Render, which cannot save into a folder that
            // does not exist.
            QDir().mkpath(folder);
            const QString base = folder + QLatin1Char('/') + QLatin1String(icon.name);
            // Two things have to hold for "_normal": the folder is the tool or the side one, and
            // the name has none of the listed beginnings or endings. In mainbox/side "picker"
            // becomes picker_normal.png, but "page_close" stays page_close.png. "page" in
            // mainbox/tool has no underscore, so it becomes page_normal.png. "single_view" becomes
            // single_view_normal.png among the tools and single_view.png among the menus.
            const bool suffixed =
                (QByteArray(icon.folder).startsWith("mainbox/tool") ||
                 QByteArray(icon.folder).startsWith("mainbox/side")) &&
                !QByteArray(icon.name).startsWith("side_") && !QByteArray(icon.name).startsWith("page_") &&
                !QByteArray(icon.name).startsWith("mark_") && !QByteArray(icon.name).startsWith("icon_") &&
                !QByteArray(icon.name).endsWith("_empty");
            // Only the normal picture's name depends on the rule. The twin is <name>_disable.png
            // in each folder, so in mainbox/menu single_view.png stands beside
            // single_view_disable.png.
            const QString normalName = suffixed ? base + "_normal.png" : base + ".png";
            // The empty-state pictures are shown at 96 x 96 logical pixels.
            const bool empty =
                QByteArray(icon.name).startsWith("mark_") || QByteArray(icon.name).endsWith("_empty");
            // 192 is twice the 96 logical pixels, as 48 is twice 24, so both kinds stay sharp on a
            // 2x screen. The size is passed for the normal picture only: the twin uses the default
            // of 48, which fits because the empty-state rows have no twin.
            const int side = empty ? 192 : 48;
            // Replaces a picture that is already there, unlike view_icons, which keeps it.
            // icon_link and icon_delete are in both tables, so a run of this program puts its 48 x
            // 48 version in place of theirs. The first failure ends the run; pictures written
            // before it remain.
            if (!Render(Svg(icon, skin.normal, skin.accent), normalName, side))
                return 1;
            ++written;
            if (icon.withDisabled) {
                // With the disabled colour as the accent too, a highlighted part turns as grey as
                // the rest, so no colour suggests that the button can be used.
                if (!Render(Svg(icon, skin.disabled, skin.disabled), base + "_disable.png"))
                    return 1;
                ++written;
            }
        }
    }
    // The number of files, not of rows: over the two skins a row with a twin adds 4 and a row
    // without one adds 2. It is printed only when the whole table went through.
    QTextStream(stdout) << written << " icons\n";
    return 0;
}
