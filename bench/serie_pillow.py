#!/usr/bin/python3
"""Pillow producer of the series of bench_serie's Serie100, for comparison: N pictures of
1920 x 1080, each a background of colour line k (0x010101 * (k + 1)) with a grid of 9 filled
circles (diameter 80, 1-pixel black outline) a row, 230 pixels apart, saved as baseline JPEG at
quality 100 (4:2:0, libjpeg's defaults, as vistrelle-images), each file written whole and
flushed (temporary file, fsync, rename, fsync of the folder). One thread.
Prints one line: "cpu_ms=<process CPU> dessin_ms=<drawing> jpeg_ms=<encoding and writing>".
usage: /usr/bin/python3 serie_pillow.py N DOSSIER"""
import os
import sys
import time

from PIL import Image, ImageDraw

n, dossier = int(sys.argv[1]), sys.argv[2]
os.makedirs(dossier, exist_ok=True)
W, H, D, NB = 1920, 1080, 80, 9
pas = D + (W - NB * D) // (NB - 1)
fd_dossier = os.open(dossier, os.O_RDONLY | os.O_DIRECTORY)
dessin = jpeg = 0.0
debut = time.process_time()
for k in range(n):
    t0 = time.process_time()
    v = k + 1
    image = Image.new("RGB", (W, H), (v, v, v))
    d = ImageDraw.Draw(image)
    for y in range(0, H, pas):
        for x in range(0, W - D + 1, pas):
            d.ellipse((x, y, x + D, y + D), fill=(0, 0, 255), outline=(0, 0, 0), width=1)
    t1 = time.process_time()
    chemin = os.path.join(dossier, "Vif%d.jpg" % v)
    with open(chemin + ".tmp", "wb") as f:
        image.save(f, "JPEG", quality=100)
        f.flush()
        os.fsync(f.fileno())
    os.rename(chemin + ".tmp", chemin)
    os.fsync(fd_dossier)
    t2 = time.process_time()
    dessin += t1 - t0
    jpeg += t2 - t1
os.close(fd_dossier)
print("cpu_ms=%.0f dessin_ms=%.0f jpeg_ms=%.0f" %
      ((time.process_time() - debut) * 1e3, dessin * 1e3, jpeg * 1e3))
