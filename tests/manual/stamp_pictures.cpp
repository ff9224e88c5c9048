// Draws the stamp chooser's pictures, at twice their display size, into <repo>/share/stamp:
//   stamp_pictures <repo>/share/stamp [font file for Chinese and Japanese] [font file for Korean]
// Stamps 1 to 23 and 100 to 107 are a framed word, one folder per user-interface language;
// 108 to 115 are symbols without words, in "img_stamp".
// Build: g++ -std=c++17 -fPIC stamp_pictures.cpp $(pkg-config --cflags --libs Qt5Gui) -o stamp_pictures
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The position in this list ties everything together: index l names the output folder and also
// selects text[l] in each Word. Moving an entry means moving the same column in the whole of
// kWords. StampFont compares these names as strings, so a renamed Chinese, Japanese or Korean
// entry would also lose its special font.
const char* const kLanguages[] = {"English", "German",  "French", "ChineseTW", "Japanese", "Spanish",
                                  "Korean",  "Polish",  "Portuguese", "Chinese", "Italian", "Russian"};

// Selects the colour of frame, tint and lettering through ToneColor.
enum Tone
{
    kNeutral,
    kGood,
    kBad,
};

// One lettered stamp in all languages. If a row had fewer than twelve texts, the rest would be
// null pointers, which QString::fromUtf8 turns into empty strings: the stamp would be saved as a
// frame without a word, and no error would be raised.
struct Word
{
    // Goes into the file name and decides the shape: below 100 a rectangular frame, otherwise a
    // round badge.
    int number;
    Tone tone;
    // In the order of kLanguages.
    const char* text[12];
};

// The standard stamps carry the words the engine letters them with, so the placed stamp says what
// its picture says.
const Word kWords[] = {
    {1, kNeutral, {"DRAFT", "ENTWURF", "BROUILLON", "草稿", "下書き", "BORRADOR", "초안", "SZKIC", "RASCUNHO",
                   "草稿", "BOZZA", "ЧЕРНОВИК"}},
    {2, kNeutral, {"EXPERIMENTAL", "EXPERIMENTELL", "EXPÉRIMENTAL", "試驗", "試験的", "EXPERIMENTAL", "실험용",
                   "EKSPERYMENTALNE", "EXPERIMENTAL", "试验", "SPERIMENTALE", "ЭКСПЕРИМЕНТ"}},
    {3, kNeutral, {"SOLD", "VERKAUFT", "VENDU", "已售", "販売済み", "VENDIDO", "판매됨", "SPRZEDANE", "VENDIDO", "已售",
                   "VENDUTO", "ПРОДАНО"}},
    {4, kNeutral, {"FOR COMMENT", "ZUR STELLUNGNAHME", "POUR COMMENTAIRE", "徵求意見", "コメント用", "PARA COMENTARIOS",
                   "의견 요청", "DO KOMENTARZA", "PARA COMENTÁRIO", "征求意见", "PER COMMENTI", "ДЛЯ КОММЕНТАРИЕВ"}},
    {5, kGood, {"APPROVED", "GENEHMIGT", "APPROUVÉ", "已核准", "承認済み", "APROBADO", "승인됨", "ZATWIERDZONE",
                "APROVADO", "已批准", "APPROVATO", "УТВЕРЖДЕНО"}},
    {6, kNeutral, {"FOR PUBLIC RELEASE", "ZUR VERÖFFENTLICHUNG", "DIFFUSION PUBLIQUE", "可公開發布", "公開用",
                   "PARA DIFUSIÓN PÚBLICA", "공개 배포용", "DO PUBLIKACJI", "PARA DIVULGAÇÃO", "可公开发布",
                   "PER LA DIFFUSIONE", "ДЛЯ ПУБЛИКАЦИИ"}},
    {7, kNeutral, {"WITNESS", "ZEUGE", "TÉMOIN", "見證人", "立会人", "TESTIGO", "증인", "ŚWIADEK", "TESTEMUNHA", "见证人",
                   "TESTIMONE", "СВИДЕТЕЛЬ"}},
    {8, kBad, {"CONFIDENTIAL", "VERTRAULICH", "CONFIDENTIEL", "機密", "機密", "CONFIDENCIAL", "기밀", "POUFNE",
               "CONFIDENCIAL", "机密", "RISERVATO", "КОНФИДЕНЦИАЛЬНО"}},
    {9, kBad, {"EXPIRED", "ABGELAUFEN", "EXPIRÉ", "已過期", "期限切れ", "VENCIDO", "만료됨", "WYGASŁO", "EXPIRADO",
               "已过期", "SCADUTO", "ИСТЁК СРОК"}},
    {10, kGood, {"FINAL", "ENDGÜLTIG", "FINAL", "最終版", "最終版", "FINAL", "최종본", "OSTATECZNE", "FINAL", "最终版",
                 "DEFINITIVO", "ОКОНЧАТЕЛЬНО"}},
    {11, kNeutral, {"SIGN HERE", "HIER UNTERSCHREIBEN", "SIGNER ICI", "在此簽名", "ここに署名", "FIRME AQUÍ",
                    "여기에 서명", "PODPISZ TUTAJ", "ASSINE AQUI", "在此签名", "FIRMARE QUI", "ПОДПИШИТЕ ЗДЕСЬ"}},
    {12, kBad, {"TOP SECRET", "STRENG GEHEIM", "TRÈS SECRET", "絕密", "極秘", "ALTO SECRETO", "일급 비밀",
                "ŚCIŚLE TAJNE", "ULTRASSECRETO", "绝密", "SEGRETISSIMO", "СОВЕРШЕННО СЕКРЕТНО"}},
    {13, kGood, {"COMPLETED", "ABGESCHLOSSEN", "TERMINÉ", "已完成", "完了", "COMPLETADO", "완료됨", "UKOŃCZONE",
                 "CONCLUÍDO", "已完成", "COMPLETATO", "ВЫПОЛНЕНО"}},
    {14, kNeutral, {"INFORMATION ONLY", "NUR ZUR INFORMATION", "POUR INFORMATION", "僅供參考", "参考資料",
                    "SOLO INFORMATIVO", "참고용", "DO WIADOMOŚCI", "APENAS INFORMATIVO", "仅供参考", "SOLO INFORMATIVO",
                    "ДЛЯ СВЕДЕНИЯ"}},
    {15, kNeutral, {"PRELIMINARY", "VORLÄUFIG", "PRÉLIMINAIRE", "初步", "暫定", "PRELIMINAR", "예비", "WSTĘPNE",
                    "PRELIMINAR", "初步", "PRELIMINARE", "ПРЕДВАРИТЕЛЬНО"}},
    {16, kGood, {"VERIFIED", "VERIFIZIERT", "VÉRIFIÉ", "已驗證", "検証済み", "VERIFICADO", "확인됨", "ZWERYFIKOWANE",
                 "VERIFICADO", "已验证", "VERIFICATO", "ПРОВЕРЕНО"}},
    {17, kBad, {"VOID", "UNGÜLTIG", "ANNULÉ", "作廢", "無効", "ANULADO", "무효", "UNIEWAŻNIONE", "ANULADO", "作废",
                "ANNULLATO", "АННУЛИРОВАНО"}},
    {18, kGood, {"RECEIVED", "ERHALTEN", "REÇU", "已接收", "受領", "RECIBIDO", "수령함", "OTRZYMANO", "RECEBIDO", "已接收",
                 "RICEVUTO", "ПОЛУЧЕНО"}},
    {19, kBad, {"REJECTED", "ABGELEHNT", "REJETÉ", "已拒絕", "却下", "RECHAZADO", "거부됨", "ODRZUCONE", "REJEITADO",
                "已拒绝", "RESPINTO", "ОТКЛОНЕНО"}},
    {20, kGood, {"ACCEPTED", "ANGENOMMEN", "ACCEPTÉ", "已接受", "受理", "ACEPTADO", "수락됨", "PRZYJĘTE", "ACEITO",
                 "已接受", "ACCETTATO", "ПРИНЯТО"}},
    {21, kGood, {"REVIEWED", "GEPRÜFT", "EXAMINÉ", "已審閱", "確認済み", "REVISADO", "검토됨", "SPRAWDZONE", "REVISADO",
                 "已审阅", "ESAMINATO", "РАССМОТРЕНО"}},
    {22, kNeutral, {"REVISED", "ÜBERARBEITET", "RÉVISÉ", "已修訂", "改訂済み", "MODIFICADO", "수정됨", "POPRAWIONE",
                    "ALTERADO", "已修订", "REVISIONATO", "ИСПРАВЛЕНО"}},
    {23, kNeutral, {"INITIAL HERE", "HIER ABZEICHNEN", "PARAPHER ICI", "在此草簽", "ここにイニシャル", "INICIALES AQUÍ",
                    "여기에 이니셜", "PARAFUJ TUTAJ", "RUBRIQUE AQUI", "在此草签", "SIGLARE QUI", "ИНИЦИАЛЫ ЗДЕСЬ"}},
    {100, kGood, {"THANK YOU", "DANKE", "MERCI", "謝謝", "ありがとう", "GRACIAS", "감사합니다", "DZIĘKUJĘ", "OBRIGADO",
                  "谢谢", "GRAZIE", "СПАСИБО"}},
    {101, kGood, {"WELL DONE", "GUT GEMACHT", "BRAVO", "做得好", "よくできました", "BIEN HECHO", "잘했어요",
                  "DOBRA ROBOTA", "MUITO BEM", "做得好", "BEN FATTO", "ОТЛИЧНО"}},
    {102, kBad, {"URGENT", "DRINGEND", "URGENT", "緊急", "至急", "URGENTE", "긴급", "PILNE", "URGENTE", "紧急", "URGENTE",
                 "СРОЧНО"}},
    {103, kGood, {"CHECKED", "KONTROLLIERT", "CONTRÔLÉ", "已檢查", "チェック済み", "COMPROBADO", "점검됨", "SPRAWDZONO",
                  "CONFERIDO", "已检查", "CONTROLLATO", "СВЕРЕНО"}},
    {104, kGood, {"PAID", "BEZAHLT", "PAYÉ", "已付款", "支払済み", "PAGADO", "지불됨", "ZAPŁACONO", "PAGO", "已付款",
                  "PAGATO", "ОПЛАЧЕНО"}},
    {105, kBad, {"IMPORTANT", "WICHTIG", "IMPORTANT", "重要", "重要", "IMPORTANTE", "중요", "WAŻNE", "IMPORTANTE", "重要",
                 "IMPORTANTE", "ВАЖНО"}},
    {106, kNeutral, {"QUESTION", "FRAGE", "QUESTION", "疑問", "質問", "PREGUNTA", "질문", "PYTANIE", "PERGUNTA", "疑问",
                     "DOMANDA", "ВОПРОС"}},
    {107, kNeutral, {"PRIORITY", "PRIORITÄT", "PRIORITAIRE", "優先", "優先", "PRIORIDAD", "우선", "PRIORYTET",
                     "PRIORIDADE", "优先", "PRIORITÀ", "ПРИОРИТЕТ"}},
};

// Gives the opaque colour; the callers copy it and lower the alpha for the tint behind the word.
// kNeutral is handled by the default branch.
QColor ToneColor(Tone tone)
{
    switch (tone) {
    case kGood:
        return QColor(34, 134, 58);
    case kBad:
        return QColor(200, 40, 40);
    default:
        return QColor(32, 78, 170);
    }
}

// Family names of the fonts loaded by main, which has to set them before the first picture is
// drawn. Empty means no font was given or it could not be loaded, and StampFont then falls back.
QString g_cjkFamily;
QString g_koreanFamily;

// Korean tries its own font first, then the one for Chinese and Japanese, then DejaVu Sans. With
// only the second command-line argument given, Korean is therefore lettered in the Chinese and
// Japanese font.
QFont StampFont(const QString& language, qreal pixels)
{
    const bool cjk = language == QLatin1String("Chinese") || language == QLatin1String("ChineseTW") ||
                     language == QLatin1String("Japanese") || language == QLatin1String("Korean");
    QString family = QStringLiteral("DejaVu Sans");
    if (language == QLatin1String("Korean") && !g_koreanFamily.isEmpty())
        family = g_koreanFamily;
    else if (cjk && !g_cjkFamily.isEmpty())
        family = g_cjkFamily;
    QFont font(family);
    font.setBold(true);
    // Fractions are dropped, so a requested 22.5 becomes 22. The lower bound of 1 keeps the value
    // valid, since Qt rejects pixel sizes of zero or less.
    font.setPixelSize(qMax(1, int(pixels)));
    return font;
}

// The largest font (up to maxPixels) at which every line fits the width; lines are split at the
// middle space when one line would be too small.
QStringList FitLines(const QString& text, const QString& language, qreal width, qreal height, qreal maxPixels,
                     QFont& font)
{
    // Steps down one pixel at a time until the lines fit and returns that size, leaving the
    // matching font in the caller's variable. When nothing fits it still returns: from 40 the last
    // size tried is 7 and the result is 6, so a very long text may run past its box instead of
    // failing.
    const auto fit = [&](const QStringList& lines, qreal limit) {
        qreal pixels = limit;
        while (pixels > 6) {
            font = StampFont(language, pixels);
            const QFontMetricsF metrics(font);
            // Uses the same line height as DrawLines, so a block accepted here also fits when
            // drawn.
            bool fits = metrics.height() * lines.size() <= height;
            for (const QString& line : lines)
                fits = fits && metrics.horizontalAdvance(line) <= width;
            if (fits)
                break;
            pixels -= 1;
        }
        return pixels;
    };
    const QStringList one{text};
    const qreal single = fit(one, maxPixels);
    // Starting two characters before the middle favours an even split. "FOR PUBLIC RELEASE" has 18
    // characters, so the search starts at 7 and finds the space at 10: "FOR PUBLIC" over
    // "RELEASE". "DO KOMENTARZA" has no space from index 4 on, so the last space, at 2, is used
    // instead.
    const int space = text.indexOf(QLatin1Char(' '), text.size() / 2 - 2);
    const int split = space >= 0 ? space : text.lastIndexOf(QLatin1Char(' '));
    // One line is kept if it reaches 60 percent of the maximum, which is 24 of 40 pixels in a
    // frame and 18 of 30 in a badge. Text without a space stays on one line however small it gets.
    if (single >= maxPixels * 0.6 || split < 0)
        return fit(one, maxPixels), one;
    const QStringList two{text.left(split), text.mid(split + 1)};
    // Two lines start from a lower limit, 30 pixels in a frame and 22.5 in a badge, and win only
    // if they come out strictly larger than the single line.
    if (fit(two, maxPixels * 0.75) > single)
        return two;
    // The attempt with two lines has overwritten font, so the single line is measured again to
    // restore its size. Without this the caller would draw one line in the font of the rejected
    // split.
    fit(one, maxPixels);
    return one;
}

void DrawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font)
{
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    qreal y = box.center().y() - lineHeight * lines.size() / 2;
    for (const QString& line : lines) {
        p.drawText(QRectF(box.left(), y, box.width(), lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
}

// A rounded frame around the word; dynamic stamps (18 to 22) get a second, thinner frame inside.
QImage FramedWord(const QString& text, const QString& language, QSize size, Tone tone, bool doubleFrame)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting; transparent also
    // lets the background show around the rounded corners.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor color = ToneColor(tone);
    QColor wash = color;
    // 24 of 255 is about 9 percent opacity, a faint tint that leaves the word readable.
    wash.setAlpha(24);
    // A pen is centred on its path, so the 5 pixel line reaches 2.5 pixels outwards. The inset of
    // 3 keeps it from being clipped at the image edge.
    const QRectF outer = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3);
    p.setPen(QPen(color, 5));
    p.setBrush(wash);
    p.drawRoundedRect(outer, 12, 12);
    if (doubleFrame) {
        p.setPen(QPen(color, 1.6));
        p.setBrush(Qt::NoBrush);
        // The thick line extends 2.5 pixels inwards and this one 0.8 outwards, so an inset of 7
        // leaves a gap of 3.7 between them.
        p.drawRoundedRect(outer.adjusted(7, 7, -7, -7), 7, 7);
    }
    QFont font;
    // The space for the word is 202 x 58 in a picture of 240 x 80, and 282 x 58 in one of 320 x
    // 80. The vertical inset of 8 just clears the inner frame, which ends at 7.8; reduce it and
    // tall text can touch that line.
    const QRectF box = outer.adjusted(16, 8, -16, -8);
    // Fills font as well as returning the lines; DrawLines needs both from the same call.
    const QStringList lines = FitLines(text, language, box.width(), box.height(), 40, font);
    p.setPen(color);
    DrawLines(p, box, lines, font);
    return image;
}

// A round badge with the word across its middle.
QImage Badge(const QString& text, const QString& language, Tone tone)
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = ToneColor(tone);
    QColor wash = color;
    wash.setAlpha(24);
    p.setPen(QPen(color, 6));
    p.setBrush(wash);
    // With the 6 pixel pen the ring covers 2 to 158 of the 160 pixels, so it is not clipped.
    p.drawEllipse(QRectF(5, 5, 150, 150));
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(16, 16, 128, 128));
    // A star above and below the word.
    for (qreal cy : {36.0, 124.0}) {
        QPainterPath star;
        // Ten points, 36 degrees apart, alternate between the outer radius 8 and the inner 3.5,
        // which makes five tips. The angle starts at 90 degrees and the sine is subtracted because
        // y grows downwards, so the first tip points up: for cy = 36 it lies at (80, 28).
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 3.5 : 8.0;
            const qreal a = M_PI / 2 + i * M_PI / 5;
            const QPointF pt(80 + r * std::cos(a), cy - r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, color);
    }
    QFont font;
    // Spans y 50 to 110, between the upper star, which ends above 44, and the lower one, which
    // begins at 116. A taller box would let two lines run into the stars.
    const QRectF box(22, 50, 116, 60);
    const QStringList lines = FitLines(text, language, box.width(), box.height(), 30, font);
    p.setPen(color);
    DrawLines(p, box, lines, font);
    return image;
}

// Draws one wordless picture on a square of 160 pixels. The cases share the painter through two
// helpers: ring draws the tinted circle, stroke only prepares a round pen for the lines that
// follow. A number without a case of its own gets the face.
QImage Symbol(int number)
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(8, 8, 144, 144);
    const auto ring = [&](const QColor& color) {
        QColor wash = color;
        wash.setAlpha(30);
        p.setPen(QPen(color, 6));
        p.setBrush(wash);
        p.drawEllipse(disc);
    };
    // Has to come after ring, which installs its own pen and brush and would replace these
    // settings.
    const auto stroke = [&](const QColor& color, qreal width) {
        QPen pen(color, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    switch (number) {
    case 108: { // check mark
        const QColor green(34, 134, 58);
        ring(green);
        stroke(green, 14);
        p.drawPolyline(QPolygonF({QPointF(46, 82), QPointF(70, 106), QPointF(116, 56)}));
        break;
    }
    case 109: { // cross
        const QColor red(200, 40, 40);
        ring(red);
        stroke(red, 14);
        p.drawLine(QPointF(54, 54), QPointF(106, 106));
        p.drawLine(QPointF(106, 54), QPointF(54, 106));
        break;
    }
    case 110: { // star
        const QColor gold(230, 160, 0);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 30 : 72;
            const qreal a = M_PI / 2 + i * M_PI / 5;
            // Centred at y = 86, not 80, because a star with one tip up reaches less far down than
            // up. The tips run from 14 to about 144, which puts the shape in the middle of the
            // picture.
            const QPointF pt(80 + r * std::cos(a), 86 - r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(gold.darker(120), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(gold);
        p.drawPath(star);
        break;
    }
    case 111: { // heart
        QPainterPath heart;
        // Starts at the bottom point, goes up the left side to the notch at (80, 52) and returns
        // down the right. The halves mirror each other about x = 80, so matching x values add up
        // to 160, such as 32 and 128; change them in pairs.
        heart.moveTo(80, 136);
        heart.cubicTo(20, 96, 14, 60, 32, 42);
        heart.cubicTo(50, 24, 72, 30, 80, 52);
        heart.cubicTo(88, 30, 110, 24, 128, 42);
        heart.cubicTo(146, 60, 140, 96, 80, 136);
        p.setPen(QPen(QColor(170, 20, 50), 4));
        p.setBrush(QColor(220, 40, 70));
        p.drawPath(heart);
        break;
    }
    case 112: { // exclamation mark in a warning triangle
        const QColor orange(230, 120, 0);
        QPolygonF triangle({QPointF(80, 14), QPointF(150, 138), QPointF(10, 138)});
        QColor wash = orange;
        wash.setAlpha(40);
        p.setPen(QPen(orange, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(wash);
        p.drawPolygon(triangle);
        stroke(orange, 12);
        p.drawLine(QPointF(80, 58), QPointF(80, 98));
        // stroke switched the brush off, so it is set again for the dot. Without a pen the dot
        // keeps its radius of 7 and starts at y = 112, clear of the bar, whose round end reaches
        // 104.
        p.setBrush(orange);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(80, 119), 7, 7);
        break;
    }
    case 113: { // question mark
        const QColor blue(32, 78, 170);
        ring(blue);
        // Names the font directly, without StampFont, since this picture is the same for every
        // language.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(100);
        p.setFont(font);
        p.setPen(blue);
        p.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 114: { // arrow to the right
        const QColor blue(32, 78, 170);
        ring(blue);
        stroke(blue, 14);
        // The shaft stops 4 pixels short of the tip at x = 116, so its round end does not stick
        // out past the head.
        p.drawLine(QPointF(42, 80), QPointF(112, 80));
        p.drawPolyline(QPolygonF({QPointF(86, 52), QPointF(116, 80), QPointF(86, 108)}));
        break;
    }
    default: { // smiling face
        const QColor yellow(245, 200, 30);
        p.setPen(QPen(yellow.darker(130), 5));
        p.setBrush(yellow);
        p.drawEllipse(disc);
        // Keeps the yellow outline of the face off the eyes.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 10));
        p.drawEllipse(QPointF(56, 64), 9, 12);
        p.drawEllipse(QPointF(104, 64), 9, 12);
        stroke(QColor(60, 40, 10), 8);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // 200 degrees over 140 the arc runs to 340, symmetric about the lowest point at 270, which
        // gives the smile.
        p.drawArc(QRectF(44, 54, 72, 60), 200 * 16, 140 * 16);
        break;
    }
    }
    return image;
}

// Applies to the framed stamps only; badges and symbols have a fixed square size. The values are
// in file pixels, twice the displayed size, so 240 x 80 appears as 120 x 40.
QSize StandardSize(int number)
{
    // Stamps 10, 11 and 12 have the wide buttons of the chooser.
    return number >= 10 && number <= 12 ? QSize(320, 80) : QSize(240, 80);
}

} // namespace

// Loads the optional fonts, then writes 31 lettered stamps for each of 12 languages and 8 symbols,
// 380 files in all. The first picture that cannot be saved ends the run with code 1, leaving the
// ones already written in place.
int main(int argc, char** argv)
{
    // Must exist before fonts are loaded or text is measured.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: stamp_pictures <repo>/share/stamp [chinese/japanese font file] [korean font file]");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (argc > 2) {
        // A negative id means the font file could not be loaded. The family then stays empty and
        // the run continues with the fallback font.
        const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
        if (id >= 0)
            g_cjkFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (argc > 3) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3]));
        if (id >= 0)
            g_koreanFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // The count is written out here, so a new language needs this bound, kLanguages and the text
    // array of Word changed together.
    for (int l = 0; l < 12; ++l) {
        const QString language = QString::fromLatin1(kLanguages[l]);
        const QString folder = root + QLatin1Char('/') + language;
        // Creates missing parent folders too and accepts an existing one. If it fails, the first
        // save into the folder fails and stops the run.
        QDir().mkpath(folder);
        for (const Word& word : kWords) {
            const QString text = QString::fromUtf8(word.text[l]);
            const QImage image = word.number < 100
                                     ? FramedWord(text, language, StandardSize(word.number), word.tone,
                                                  word.number >= 18 && word.number <= 22)
                                     : Badge(text, language, word.tone);
            if (!image.save(QStringLiteral("%1/stamp_%2@200.png").arg(folder).arg(word.number)))
                return 1;
        }
    }
    const QString pictures = root + QStringLiteral("/img_stamp");
    QDir().mkpath(pictures);
    // Both ends are included, and 115 is the one that reaches the default case of Symbol.
    for (int number = 108; number <= 115; ++number)
        if (!Symbol(number).save(QStringLiteral("%1/stamp_%2@200.png").arg(pictures).arg(number)))
            return 1;
    return 0;
}
