from reportlab.pdfgen import canvas
from reportlab.lib.pagesizes import A4
c = canvas.Canvas("outline_tree.pdf", pagesize=A4)
c.setTitle("Outline fixture")
titles = ["Introduction", "Chapter 1", "Chapter 2", "Appendix"]
# page 1..4; bookmarks: key per page
for i in range(4):
    c.setFont("Helvetica", 20)
    c.drawString(72, 700, "Page %d" % (i + 1))
    c.bookmarkPage("p%d" % (i + 1), fit="XYZ", left=72, top=720)
    c.bookmarkHorizontal("h%d" % (i + 1), 0, 400)
    c.showPage()
c.addOutlineEntry("Introduction", "p1", level=0)
c.addOutlineEntry("Chapter 1", "p2", level=0)
c.addOutlineEntry("Section 1.1", "h2", level=1)
c.addOutlineEntry("Section 1.2 \u00e9t\u00e9", "p3", level=1, closed=True)
c.addOutlineEntry("Detail 1.2.1", "h3", level=2)
c.addOutlineEntry("Appendix", "p4", level=0)
c.showOutline()
c.save()
