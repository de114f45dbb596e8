#!/usr/bin/env python3
"""The balance table: how far the autoplay bot gets with each pair of characters.

    python3 tools/balance.py [--runs N] [--exe build/dreamward] [--mod DIR] [--ablate]

For each of the fifteen pairs it plays N runs of "病栋" (seeds 1..N) and counts the runs that clear
the first domain, the map entered on day 3: a run that gets past it lives to see day 4. It also plays
N runs of "梦魇" per pair and counts the runs that reach the last story day (18) alive. It prints a
Markdown table for the README.

With --ablate, every relic and every card the pair can be offered is taken out of the offers in
turn (moved to a pool nothing offers, so whatever names it still finds it) and the pair's figure
measured again on the same seeds; the largest move per pair is reported with what caused it.
"""
import argparse
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile

CHARACTERS = ["狂想", "太阳", "梦行", "青蛇", "时空", "朽坏"]
FIRST_DOMAIN_DAY = 3
LAST_NIGHTMARE_DAY = 18
SHELVED = "封存"  # a pool that no offer draws from


def play(exe, data, mod, mode, pair, runs):
    command = [exe, "--autoplay", str(runs), "--mode", mode, "--pair", "+".join(pair), "--seed", "1"]
    if data:
        command += ["--data", data]
    if mod:
        command += ["--mod", mod]
    done = subprocess.run(command, capture_output=True, text=True)
    lines = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    results = [line for line in lines if not line.get("summary")]
    failures = [line for line in results if line["ended"] == "failure"]
    if failures:
        print(f"{'+'.join(pair)} {mode}: {len(failures)} failed runs, e.g. seed {failures[0]['seed']}: "
              f"{failures[0].get('failure', '')}", file=sys.stderr)
    return results


def share(results, alive_on_day):
    if not results:
        return 0.0
    return 100.0 * sum(1 for run in results if run["days"] > alive_on_day or
                       (run["days"] == alive_on_day and run["ended"] != "death")) / len(results)


def content_of(data, mod, name):
    for folder in (mod, data):
        if folder and os.path.exists(os.path.join(folder, "content", name)):
            with open(os.path.join(folder, "content", name), encoding="utf-8") as f:
                return json.load(f)
    raise SystemExit(f"no content/{name} in {data}")


def offered_items(data, mod, pair):
    """The cards and relics the pair can be offered: its characters' card pools, the common relic pool
    and its characters' relic pools."""
    cards = content_of(data, mod, "cards.json")
    relics = content_of(data, mod, "relics.json")
    relic_pools = [pool for pool in relics if pool["Name"] != "所有"]
    items = []
    for pool in cards:
        if pool["Name"] in pair:
            items += [("card", card["CardName"]) for card in pool["AllCard"]]
    for index, pool in enumerate(relic_pools):
        if index == 0 or pool["Name"] in pair:
            items += [("relic", relic["Name"]) for relic in pool["AllRelic"] if relic["Name"] != "属性强化"]
    return cards, relics, items


def shelve(cards, relics, kind, name, folder):
    """Writes a mod folder whose offers lack the item."""
    pools, field, key = (cards, "AllCard", "CardName") if kind == "card" else (relics, "AllRelic", "Name")
    changed, shelved = [], []
    for pool in pools:
        if pool["Name"] == "所有":
            continue
        kept = [item for item in pool[field] if item[key] != name]
        shelved += [item for item in pool[field] if item[key] == name]
        changed.append({"Name": pool["Name"], field: kept})
    changed.append({"Name": SHELVED, field: shelved})
    os.makedirs(os.path.join(folder, "content"), exist_ok=True)
    with open(os.path.join(folder, "content", "cards.json" if kind == "card" else "relics.json"), "w",
              encoding="utf-8") as f:
        json.dump(changed, f, ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--exe", default="build/dreamward")
    parser.add_argument("--data", default="")
    parser.add_argument("--mod", default="")
    parser.add_argument("--ablate", action="store_true")
    args = parser.parse_args()
    data = args.data or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

    rows = []
    for pair in itertools.combinations(CHARACTERS, 2):
        sick = share(play(args.exe, args.data, args.mod, "病栋", pair, args.runs), FIRST_DOMAIN_DAY)
        nightmare = share(play(args.exe, args.data, args.mod, "梦魇", pair, args.runs), LAST_NIGHTMARE_DAY)
        row = {"pair": "+".join(pair), "sick": sick, "nightmare": nightmare}
        if args.ablate:
            cards, relics, items = offered_items(data, args.mod, pair)
            worst = (0.0, "")
            with tempfile.TemporaryDirectory(dir="/dev/shm" if os.path.isdir("/dev/shm") else None) as scratch:
                for kind, name in items:
                    folder = os.path.join(scratch, "mod")
                    if args.mod:
                        shutil.copytree(args.mod, folder, dirs_exist_ok=True)
                    shelve(cards, relics, kind, name, folder)
                    moved = share(play(args.exe, args.data, folder, "病栋", pair, args.runs), FIRST_DOMAIN_DAY) - sick
                    if abs(moved) > abs(worst[0]):
                        worst = (moved, name)
                    shutil.rmtree(folder)
            row["worst"] = worst
        rows.append(row)
        print(f"{row['pair']}: {sick:.0f}% / {nightmare:.0f}%", file=sys.stderr)

    mean = sum(row["sick"] for row in rows) / len(rows)
    print(f"| pair | 病栋: first domain cleared | 梦魇: alive on day {LAST_NIGHTMARE_DAY} |"
          + (" largest move when one card or relic is taken out |" if args.ablate else ""))
    print("|---|---|---|" + ("---|" if args.ablate else ""))
    for row in rows:
        line = f"| {row['pair']} | {row['sick']:.0f}% | {row['nightmare']:.0f}% |"
        if args.ablate:
            moved, name = row["worst"]
            line += f" {moved:+.0f} ({name}) |" if name else " 0 |"
        print(line)
    nightmare_all = sum(row["nightmare"] for row in rows) / len(rows)
    print(f"| mean | {mean:.0f}% | {nightmare_all:.0f}% |" + (" |" if args.ablate else ""))
    print(f"\n{args.runs} runs per pair and mode, seeds 1 to {args.runs}.")


if __name__ == "__main__":
    main()
