#!/usr/bin/python3
"""Paired runs of the series of bench_serie's Serie100: vistrelle-images --serie against the
Pillow producer of the same pictures (serie_pillow.py), alternated so that both see the same
load on the machine, then the medians of processor time (the process, all its threads, user and
system, then each of them apart) and wall time, and their ratios. With bench_serie given, the encoder alone
(EtapesSerie/1) is measured between the pairs too. Skipped when Pillow is not installed.
usage: /usr/bin/python3 comparer_serie.py VISTRELLE_IMAGES [PAIRES] [BENCH_SERIE]"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

try:
    import PIL  # noqa: F401
except ImportError:
    print("Pillow n'est pas installé (python3-pil) : comparaison sautée")
    sys.exit(0)

outil = sys.argv[1]
paires = int(sys.argv[2]) if len(sys.argv) > 2 else 7
bench = sys.argv[3] if len(sys.argv) > 3 else None
ici = os.path.dirname(os.path.abspath(__file__))
arguments = ["--typeDessin=5", "--nombreDeTraces=9", "--tailleDessin=80",
             "--LargeurEcran=1920", "--HauteurEcran=1080", "--qualiteJpeg=100"]


def Mesurer(commande):
    """Processor time (user and system together, then apart) and wall time of one run, in
    milliseconds."""
    debut = time.monotonic()
    processus = subprocess.Popen(commande, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    processus.stdout.read()
    _, statut, usage = os.wait4(processus.pid, 0)
    mur = (time.monotonic() - debut) * 1e3
    if statut != 0:
        sys.exit("échec de %s" % commande[0])
    return ((usage.ru_utime + usage.ru_stime) * 1e3, mur, usage.ru_utime * 1e3,
            usage.ru_stime * 1e3)


def EncodeurSeul():
    sortie = subprocess.run([bench, "--benchmark_filter=EtapesSerie/1$",
                             "--benchmark_format=csv"], capture_output=True, text=True).stdout
    ligne = [l for l in sortie.splitlines() if l.startswith('"EtapesSerie/1')][0]
    return float(ligne.split(",")[3])  # cpu_time, in ms


with tempfile.TemporaryDirectory() as dossier:
    jop = os.path.join(dossier, "cent.jop")
    with open(jop, "w", newline="") as f:
        f.write("\r" + "".join("%06X\tFF0000\t000000\n" % (0x010101 * (k + 1))
                               for k in range(100)))
    mesures = {"vistrelle-images": [], "Pillow": [], "encodeur seul": []}
    for paire in range(paires):
        for nom in (["vistrelle-images", "Pillow"] if paire % 2 == 0
                    else ["Pillow", "vistrelle-images"]):
            cible = os.path.join(dossier, "s%d%s" % (paire, nom[0]))
            if nom == "Pillow":
                commande = ["/usr/bin/python3", os.path.join(ici, "serie_pillow.py"), "100", cible]
            else:
                commande = [outil] + arguments + ["--serie=" + jop, cible + "/Vif.jpg"]
            mesures[nom].append(Mesurer(commande))
            subprocess.run(["rm", "-rf", cible])
        if bench:
            mesures["encodeur seul"].append((EncodeurSeul(), 0.0, 0.0, 0.0))
    medianes = {nom: [statistics.median(x[i] for x in m) for i in range(4)]
                for nom, m in mesures.items() if m}
    print("%d paires alternées, médianes :" % paires)
    for nom, (cpu, mur, utilisateur, systeme) in medianes.items():
        if nom == "encodeur seul":  # one thread in bench_serie: its processor time only
            print("  %-18s processeur %6.0f ms" % (nom, cpu))
        else:
            print("  %-18s processeur %6.0f ms (utilisateur %6.0f, système %5.0f)   mur %6.0f ms"
                  % (nom, cpu, utilisateur, systeme, mur))
    v = medianes["vistrelle-images"][0]
    print("  processeur vistrelle-images / Pillow : %.2f" % (v / medianes["Pillow"][0]))
    if bench:
        print("  processeur vistrelle-images / encodeur seul : %.2f"
              % (v / medianes["encodeur seul"][0]))
