#include "controls/apercu_image.h"

#include "core/fichiers/lecture_image.h"

#include <QFileInfo>
#include <QPixmap>

ApercuImage::ApercuImage(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("ApercuImage"));
    setAccessibleName(QStringLiteral("Aperçu de l'image"));
    setToolTip(QStringLiteral("L'image sous le curseur, réduite"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMinimumSize(largeurApercu + 8, hauteurApercu + 40);
    setFrameShape(QFrame::StyledPanel);
}

void ApercuImage::Montrer(const QString& chemin) {
    clear();
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile())
        return;
    // A photo is decoded at the reduction that still covers the preview: the dialog stays quick
    // while the cursor runs over a folder of large pictures.
    const std::optional<QImage> image = LireImage(chemin, QSize(largeurApercu, hauteurApercu));
    if (!image || image->isNull()) {
        setText(QStringLiteral("« %1 » n'est pas une image lisible (BMP, JPEG ou PNG).")
                    .arg(info.fileName()));
        return;
    }
    const QImage reduite = image->width() > largeurApercu || image->height() > hauteurApercu
                               ? image->scaled(largeurApercu, hauteurApercu, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                               : *image;
    setPixmap(QPixmap::fromImage(reduite));
}
