#!/usr/bin/env python3
"""The Pro rules' figures against their bands, from whole simulated matches.

    tools/pro-targets.py [--sim PATH] [--matches 200] [--seeds 1,2,3] [--jobs 4]
    tools/pro-targets.py --calls [CALL ...]     one seed a call and level

The first form runs `--matches N --rules pro --verbose` for every level and
seed and prints one row per figure, user/computer per level, PASS or FAIL
against its band. The second repeats one offensive call on every down
(`--user-call`) and prints its win rate beside the random caller's; a call
more than 10 points over the random caller is marked "!", a run cut short by
a failed match "x". Without names it runs every call the simulator reports.

Counted from the play-by-play: a kick-return touchdown is the receiving side's
touchdown after a kick-off or a punt that is not followed by its own scrimmage
down's line (a down's line is printed after the score it made); a run-back touchdown is one scored
on the down of the interception or fumble by the side that took the ball; a
repeated result is a computer play with the same yards (to the tenth) and
frames as an earlier computer play, counted within a match and across a run;
a field goal is good when its side's "field goal good" is the next line, and
it is binned by its length (inside the 20 is under 37 yards: the distance to
the goal line plus 17); the computer's long fourth downs are its 4th & 5 or
more at or beyond midfield (its own half: it attacks the goal at 0), played
or punted.
"""
import argparse
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

PLAY = re.compile(r'^\s+\d+:\d+ (user|computer) (?:1st|2nd|3rd|4th) & [\d.]+ at [\d.]+: \S+ \+ \S+ \| [^>]*-> '
                  r'(.*), (-?[\d.]+) yards, (\d+) frames')
TD = re.compile(r'^\s+\d+:\d+ (user|computer) touchdown')
KICK_OFF = re.compile(r'^\s+\d+:\d+ (user|computer) kicks off')
PUNT = re.compile(r'^\s+\d+:\d+ (user|computer) punts on')
FOURTH = re.compile(r'^\s+\d+:\d+ computer (?:punts on )?4th & ([\d.]+) at ([\d.]+)')
FIELD_GOAL = re.compile(r'^\s+\d+:\d+ (user|computer) field goal kicked, ([\d.]+) yards')
FIELD_GOAL_GOOD = re.compile(r'^\s+\d+:\d+ (user|computer) field goal good')
SIDES = ('user', 'computer')
WIN_BANDS = {1: (85, 95), 2: (65, 80), 3: (45, 60), 4: (25, 40)}


def other(side):
    return 'computer' if side == 'user' else 'user'


def simulate(sim, args):
    # A run with a failed match exits 1 but still prints its JSON; the failures are counted.
    out = subprocess.run([sim, '--rules', 'pro'] + args, capture_output=True, text=True).stdout
    return out.splitlines(), json.loads([l for l in out.splitlines() if l.startswith('{')][-1])


def count_play_by_play(lines):
    c = {k: dict.fromkeys(SIDES, 0) for k in ('returns', 'returnTDs', 'takeaways', 'runBackTDs')}
    c.update(plays=0, repeatsInRun=0, repeatsInMatch=0, longFourths=0, longFourthPunts=0)
    c.update({k: {s: [0, 0] for s in SIDES} for k in ('fieldGoalsInside20', 'fieldGoals40to50')})
    in_run, in_match = set(), set()
    kicker = scorer = None
    kick = None  # the field goal in the air: its row, until the next line tells good or not
    returned = False
    for line in lines:
        if returned:
            play = PLAY.match(line)
            if not (play and play.group(1) == scorer):
                c['returnTDs'][scorer] += 1
            returned = False
        if kick:
            c[kick[0]][kick[1]][1] += bool((g := FIELD_GOAL_GOOD.match(line)) and g.group(1) == kick[1])
            kick = None
        if m := FOURTH.match(line):
            # The computer's own half lies beyond midfield: it attacks the goal at 0.
            if float(m.group(1)) >= 5 and float(m.group(2)) >= 50:
                c['longFourths'] += 1
                c['longFourthPunts'] += ' punts on ' in line
        if m := FIELD_GOAL.match(line):
            # The kick is the distance to the goal line plus 17 yards.
            yards = float(m.group(2))
            row = 'fieldGoalsInside20' if yards < 37 else 'fieldGoals40to50' if 40 <= yards <= 50 else None
            kick = (row, m.group(1)) if row else None
            if kick:
                c[row][m.group(1)][0] += 1
        elif line.startswith('match '):
            in_match, kicker, scorer = set(), None, None
        elif m := KICK_OFF.match(line) or PUNT.match(line):
            kicker, scorer = m.group(1), None
            c['returns'][other(kicker)] += 1
        elif m := TD.match(line):
            # The play-by-play line of a down comes after its score: a
            # touchdown is the return's only when no down of the scorer follows.
            returned = kicker and m.group(1) != kicker
            kicker, scorer = None, m.group(1)
        elif m := PLAY.match(line):
            side, result, key = m.group(1), m.group(2), (m.group(3), m.group(4))
            if 'interception' in result or 'fumble' in result:
                c['takeaways'][other(side)] += 1
                c['runBackTDs'][other(side)] += scorer == other(side)
            kicker = scorer = None
            if side == 'computer':
                c['plays'] += 1
                c['repeatsInRun'] += key in in_run
                c['repeatsInMatch'] += key in in_match
                in_run.add(key)
                in_match.add(key)
    return c


def targets(opt):
    jobs = [(d, s) for d in (1, 2, 3, 4) for s in opt.seeds]
    run = lambda job: simulate(opt.sim, ['--matches', str(opt.matches), '--seed', str(job[1]), '--difficulty',
                                         str(job[0]), '--verbose'])
    with ThreadPoolExecutor(opt.jobs) as ex:
        results = list(ex.map(run, jobs))
    level = {d: dict(matches=0, wins=0, ties=0, overtimes=0, failures=0, failed=[], totals={s: {} for s in SIDES}, counts=[]) for d in (1, 2, 3, 4)}
    for (d, seed), (lines, js) in zip(jobs, results):
        a = level[d]
        a['matches'] += js['finished']
        a['wins'] += js['wins']
        a['ties'] += js['ties']
        a['overtimes'] += js.get('overtimes', 0)
        a['failures'] += len(js['failures'])
        a['failed'] += [(seed, f) for f in js['failures']]
        a['counts'].append(count_play_by_play(lines))
        for side in SIDES:
            for k, v in js[side].items():
                if isinstance(v, (int, float)):
                    a['totals'][side][k] = a['totals'][side].get(k, 0) + v

    def total(a, key, side=None):
        return sum(c[key] if side is None else c[key][side] for c in a['counts'])

    def pct(n, d):
        return 100.0 * n / d if d else 0.0

    per_side = [
        ('plays a match', lambda a, t, s: t['plays'] / a['matches'], 16, float('inf')),
        ('yards a carry', lambda a, t, s: t['rushYards'] / t['carries'], 3.5, 6.5),
        ('completions %', lambda a, t, s: pct(t['completions'], t['passAttempts']), 55, 72),
        ('interceptions %', lambda a, t, s: pct(t['interceptions'], t['passAttempts']), 1, 5),
        ('sacks % of dropbacks', lambda a, t, s: pct(t['sacks'], t['passAttempts'] + t['sacks']), 3, 10),
        ('TD series %', lambda a, t, s: pct(t['scoringSeries'], t['series']), 10, 60),
        ('kick-return TDs %', lambda a, t, s: pct(total(a, 'returnTDs', s), total(a, 'returns', s)), 0, 3),
        ('run-back TDs % (none)', lambda a, t, s: pct(total(a, 'runBackTDs', s), total(a, 'takeaways', s)), 0, 100),
    ]
    print('%-24s' % 'Pro, user/computer' + ''.join('%15s' % ('level %d' % d) for d in (1, 2, 3, 4)))
    cells, ok = [], True
    for d in (1, 2, 3, 4):
        w = pct(level[d]['wins'], level[d]['matches'])
        cells.append('%15.1f' % w)
        ok &= WIN_BANDS[d][0] <= w <= WIN_BANDS[d][1]
    print('%-24s%s  %s' % ('wins %', ''.join(cells), 'PASS' if ok else 'FAIL'))
    for name, fn, lo, hi in per_side:
        cells, ok = [], True
        for d in (1, 2, 3, 4):
            vals = [fn(level[d], level[d]['totals'][s], s) for s in SIDES]
            cells.append('%15s' % ('%.1f/%.1f' % tuple(vals)))
            ok &= all(lo <= v <= hi for v in vals)
        print('%-24s%s  %s' % (name, ''.join(cells), 'PASS' if ok else 'FAIL'))
    for name, key in (('computer repeats % run', 'repeatsInRun'), ('computer repeats % match', 'repeatsInMatch')):
        vals = [pct(sum(c[key] for c in level[d]['counts']), sum(c['plays'] for c in level[d]['counts']))
                for d in (1, 2, 3, 4)]
        print('%-24s%s  %s' % (name, ''.join('%15.1f' % v for v in vals), 'PASS' if max(vals) <= 10 else 'FAIL'))
    def kicks(a, key, side):
        return pct(sum(c[key][side][1] for c in a['counts']), sum(c[key][side][0] for c in a['counts']))

    fourth_down = [
        ('matches tied %', lambda a: pct(a['ties'], a['matches']), 0, 0),
        ('computer punts 4th&5+ %', lambda a: pct(total(a, 'longFourthPunts'), total(a, 'longFourths')), 80, 100),
        ('overtime matches %', lambda a: pct(a['overtimes'], a['matches']), None, None),
    ]
    for name, key, lo, hi in (('FG good inside 20 %', 'fieldGoalsInside20', 80, 95),
                              ('FG good 40-50 yds %', 'fieldGoals40to50', 40, 70)):
        vals = [[kicks(level[d], key, s) for s in SIDES] for d in (1, 2, 3, 4)]
        print('%-24s%s  %s' % (name, ''.join('%15s' % ('%.1f/%.1f' % tuple(v)) for v in vals),
                               'PASS' if all(lo <= x <= hi for v in vals for x in v) else 'FAIL'))
    for name, fn, lo, hi in fourth_down:
        vals = [fn(level[d]) for d in (1, 2, 3, 4)]
        verdict = '' if lo is None else 'PASS' if all(lo <= v <= hi for v in vals) else 'FAIL'
        print('%-24s%s  %s' % (name, ''.join('%15.1f' % v for v in vals), verdict))
    failures = sum(level[d]['failures'] for d in (1, 2, 3, 4))
    print('matches that failed: %d' % failures)
    for d in (1, 2, 3, 4):
        for f in level[d]['failed']:
            print('  level %d seed %d: %s' % (d, f[0], f[1]))


def calls(opt):
    with ThreadPoolExecutor(opt.jobs) as ex:
        random_runs = {(d, s): ex.submit(simulate, opt.sim, ['--matches', str(opt.matches), '--seed', str(s),
                                                             '--difficulty', str(d)])
                       for d in (1, 2, 3, 4) for s in opt.seeds}
        names = opt.names or sorted(random_runs[(1, opt.seeds[0])].result()[1]['calls']['user'])
        runs = {(n, d): ex.submit(simulate, opt.sim, ['--matches', str(opt.matches), '--seed', str(opt.seeds[0]),
                                                      '--difficulty', str(d), '--user-call', n])
                for n in names for d in (1, 2, 3, 4)}
        base = {}
        for d in (1, 2, 3, 4):
            js = [random_runs[(d, s)].result()[1] for s in opt.seeds]
            base[d] = 100.0 * sum(j['wins'] for j in js) / sum(j['finished'] for j in js)
        print('%-24s%s' % ('random caller', ''.join('%8.1f ' % base[d] for d in (1, 2, 3, 4))))
        most, failed = [], []
        for n in names:
            cells = []
            for d in (1, 2, 3, 4):
                js = runs[(n, d)].result()[1]
                w = 100.0 * js['wins'] / js['finished'] if js['finished'] else 0.0
                if js['failures']:
                    # A failed match stops the run: its figure stands on the matches before it.
                    failed.append('%s level %d: %d of %d finished; %s' % (n, d, js['finished'], opt.matches,
                                                                       js['failures'][0][:160]))
                cells.append('%8.1f%s' % (w, 'x' if js['failures'] else '!' if w > base[d] + 10 else ' '))
                most.append((w - base[d], n, d))
            print('%-24s%s' % (n, ''.join(cells)), flush=True)
        most.sort(reverse=True)
        print('most over the random caller: ' + ', '.join('%s level %d %+.1f' % (n, d, x) for x, n, d in most[:5]))
        for f in failed:
            print('failed (x): ' + f)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--sim', default='build/native/bin/gridiron-sim')
    p.add_argument('--matches', type=int, default=200)
    p.add_argument('--seeds', type=lambda s: [int(x) for x in s.split(',')], default=[1, 2, 3])
    p.add_argument('--jobs', type=int, default=4)
    p.add_argument('--calls', action='store_true')
    p.add_argument('names', nargs='*')
    opt = p.parse_args()
    calls(opt) if opt.calls else targets(opt)


if __name__ == '__main__':
    main()
