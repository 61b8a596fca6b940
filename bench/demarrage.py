#!/usr/bin/env python3
"""Start-up of Vistrelle against a plain Qt window with one button, under Xvfb.

    bench/demarrage.py [build folder] [--tours N] [--avant PROGRAM]

Each program is started with VISTRELLE_MESURE_DEMARRAGE set: it writes "peinte <ns>" on its
standard output once its window's first paint has reached the X server (the steady clock, in
nanoseconds). A start's time runs from the clock read just before the process is spawned to
that line; the script then checks from outside that the window is mapped and its pixels are
not blank (xwininfo, xwd), ends the program with SIGTERM and waits for it.

The programs run in alternated rounds (A B, then B A, ...), after one start of each that is
not counted (it makes the data folder and fills the caches); the medians are printed, and the
ratio of Vistrelle's to the plain window's. --avant names another build's vistrelle, measured
in the same rounds. Vistrelle runs from a copy of the build's bin folder with a HOME of its
own, so the developer's settings and pupils are not touched. Needs Xvfb, xwininfo and xwd
(scripts/deps.sh installs them).
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def demarrer_xvfb():
    """Starts Xvfb on a free display; returns (process, ":N")."""
    lecture, ecriture = os.pipe()
    serveur = subprocess.Popen(
        ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(ecriture)
    with os.fdopen(lecture) as flux:
        numero = flux.readline().strip()
    if not numero:
        sys.exit("Xvfb n'a pas donné d'affichage")
    return serveur, ":" + numero


def fenetre_peinte(env, pid_titre):
    """True when a mapped window named `pid_titre` shows pixels that are not all one colour."""
    arbre = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True,
                           text=True).stdout
    ids = [ligne.split()[0] for ligne in arbre.splitlines() if '"%s"' % pid_titre in ligne]
    for ident in ids:
        infos = subprocess.run(["xwininfo", "-id", ident], env=env, capture_output=True,
                               text=True).stdout
        if "IsViewable" not in infos:
            continue
        image = subprocess.run(["xwd", "-id", ident, "-silent"], env=env,
                               capture_output=True).stdout
        # Past the header, the pixels: more than one value among them is a painted window.
        pixels = image[-min(len(image), 200000):]
        if len(set(pixels[i:i + 4] for i in range(0, len(pixels) - 4, 4 * 97))) > 1:
            return True
    return False


def mesurer(programme, env, titre):
    """One start, in ms from spawn to the announced first paint."""
    debut = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    processus = subprocess.Popen([programme], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True,
                                 cwd=os.path.dirname(programme))
    pret, _, _ = select.select([processus.stdout], [], [], 30)
    ligne = processus.stdout.readline() if pret else ""
    if not ligne.startswith("peinte "):
        processus.kill()
        sys.exit("%s n'a pas annoncé sa peinture (%r)" % (programme, ligne))
    duree = (int(ligne.split()[1]) - debut) / 1e6
    peinte = fenetre_peinte(env, titre)
    processus.send_signal(signal.SIGTERM)
    try:
        processus.wait(timeout=20)
    except subprocess.TimeoutExpired:
        processus.kill()
        processus.wait()
    if not peinte:
        sys.exit("%s : fenêtre non montrée ou vide à l'annonce" % programme)
    return duree


def copier_programme(bin_dir, cible):
    """A copy of a bin folder (program and its data) to run from."""
    shutil.copytree(bin_dir, cible, symlinks=True)
    return os.path.join(cible, "vistrelle")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("construction", nargs="?", default="build")
    arguments.add_argument("--tours", type=int, default=21)
    arguments.add_argument("--avant", help="the vistrelle of another build, compared too")
    options = arguments.parse_args()

    serveur, affichage = demarrer_xvfb()
    dossier = tempfile.mkdtemp(prefix="vistrelle-demarrage-")
    try:
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                            "XAUTHORITY", "QT_SCALE_FACTOR")}
        maison = os.path.join(dossier, "maison")
        env.update(DISPLAY=affichage, QT_QPA_PLATFORM="xcb", VISTRELLE_MESURE_DEMARRAGE="1",
                   HOME=maison, XDG_CONFIG_HOME=os.path.join(maison, "config"),
                   XDG_DATA_HOME=os.path.join(maison, "data"),
                   XDG_CACHE_HOME=os.path.join(maison, "cache"))
        os.makedirs(maison)
        bin_dir = os.path.join(options.construction, "bin")
        programmes = [
            ("fenetre_simple",
             os.path.abspath(os.path.join(options.construction, "bench", "fenetre_simple")),
             "fenetre_simple"),
            ("vistrelle", copier_programme(bin_dir, os.path.join(dossier, "nouveau")),
             "Vistrelle"),
        ]
        if options.avant:
            avant = copier_programme(os.path.dirname(os.path.abspath(options.avant)),
                                     os.path.join(dossier, "avant"))
            programmes.append(("vistrelle (avant)", avant, "Vistrelle"))
        for _, programme, titre in programmes:
            mesurer(programme, env, titre)  # not counted
        durees = {nom: [] for nom, _, _ in programmes}
        for tour in range(options.tours):
            ordre = programmes if tour % 2 == 0 else list(reversed(programmes))
            for nom, programme, titre in ordre:
                durees[nom].append(mesurer(programme, env, titre))
        simple = statistics.median(durees["fenetre_simple"])
        print("%d tours alternés, médianes (exec → fenêtre peinte) :" % options.tours)
        for nom, valeurs in durees.items():
            mediane = statistics.median(valeurs)
            print("  %-20s %7.1f ms  (min %.1f, max %.1f)  rapport %.2f" %
                  (nom, mediane, min(valeurs), max(valeurs), mediane / simple))
    finally:
        serveur.terminate()
        serveur.wait()
        shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    main()
