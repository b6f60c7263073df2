// Orvanta build tool: renders an SVG picture to a PNG of its own size or of a given square size.
// Usage: svg2png in.svg out.png [size]
#include <QStringList>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    // No application object: the pictures hold only paths, no text, so no fonts are needed.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: svg2png in.svg out.png [size]\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (args.size() > 3)
        size = QSize(args[3].toInt(), args[3].toInt());
    if (size.isEmpty()) {
        std::fprintf(stderr, "svg2png: bad size for %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(args[2], "PNG")) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
