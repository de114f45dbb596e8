#!/usr/bin/env python3
"""Prints the game's dialogues as plain text in the order a player meets them: each mode's opening,
its calendar with the maps a day enters (their top scenes and the scenes after their battles),
the endings, then the scenes of any time (idle chats, dice boards) and whatever is left. A choice's
dialogue follows it, indented. For reading the story through.

  tools/story_text.py [--data DIR] > story.txt
"""
import argparse
import json
import os

# What the game opens by itself, in story order: ("dialogue", name) or ("tower", name).
SPINE = {
    '病栋': [('dialogue', '序幕实验'), ('tower', '警戒的病栋'), ('dialogue', '序幕死亡'),
            ('dialogue', '序幕介绍'), ('dialogue', '序幕面谈'),
            ('dialogue', '太阳出发'), ('tower', '太阳领域'), ('dialogue', '青玖开幕'), ('tower', '青蛇领域'),
            ('dialogue', '喰莺苏醒'), ('dialogue', '喰莺决定'),
            ('dialogue', '朽坏开幕'), ('tower', '朽坏领域'), ('dialogue', '梦的起点'),
            ('tower', '大梦领域'), ('tower', '侵梦领域'),
            ('dialogue', '占卜'), ('dialogue', '集会'), ('dialogue', '背叛开幕'), ('tower', '崩坏的病栋'),
            ('dialogue', '我是你的牢笼'), ('dialogue', '海滩边')],
    '梦魇': [('dialogue', '梦魇序章'), ('dialogue', '初始的死者'), ('dialogue', '死亡灯塔'),
            ('dialogue', '爱丽丝的梦想'), ('dialogue', '迷雾巨门'), ('dialogue', '她的决心')],
    '恶意': [('dialogue', '逃离序章'), ('tower', '表层廊道'), ('dialogue', '进入深层廊道'), ('tower', '深层廊道'),
            ('dialogue', '进入白色回廊'), ('tower', '白色回廊')],
    '训练': [('dialogue', '梦海的训练'), ('dialogue', '结束训练')],
}
# The scene after a battle won against a middle enemy.
AFTER_BATTLE = {'受污染的女孩': '击败受蚀的女孩', '猎杀者': '击败猎杀者', '笼中的太阳': '击败太阳', '将马俑': '击败石俑',
                '某公务员': '击败某公务员', '老爷子': '击败老爷子', '朽坏魔女': '击败朽坏', '梦魇': '击败梦魇',
                '受缚的女孩': '击败识海', '识海': '击败识海', '青叁': '击败入侵者', '剑盾魔女': '击败入侵者',
                '战争魔女': '击败入侵者', '命运魔女': '梦境的囚笼', '失去的抉择': '梦境的囚笼', '空间枢纽': '击败空间枢纽',
                '异构体': '击败异构体', '不定形体': '击败重组协议', '内核': '击败重组协议', '留恋的一切': '击败留恋的一切',
                '初神残识': '击败初神'}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--data', default=os.path.join(os.path.dirname(__file__), '..', 'data'))
    args = parser.parse_args()
    content = os.path.join(args.data, 'content')
    load = lambda name: json.load(open(os.path.join(content, name), encoding='utf-8'))
    dialogues = {d['DiaName']: d for d in load('dialogues.json')}
    towers = {t['Name']: t for t in load('towers.json')}
    shown = set()
    out = []

    def say(depth, text):
        out.append('  ' * depth + text)

    def dialogue(name, depth=0):
        d = dialogues.get(name)
        if not d or name in shown:
            if d:
                say(depth, f'（见「{name}」）')
            return
        shown.add(name)
        say(depth, f'【{name}】')
        for line in d['Dias']:
            who = line.get('CharName', '')
            mark = '（有阳的光时）' if line.get('NeedCon') not in (None, '', '0') else ''
            text = line['DiaText']
            say(depth + 1, f'{mark}{who}：{text}' if who else f'{mark}{text}')
        for i, caption in enumerate(d['LastChose']):
            part = lambda field: d[field][i] if len(d[field]) > i else ''
            say(depth + 1, f'▷ {caption}' + (f'（{part("Value")}）' if part('Value') else ''))
            if part('DiaBack'):
                say(depth + 2, part('DiaBack'))
            if part('JumpDia'):
                dialogue(part('JumpDia'), depth + 2)
            if part('EnterFight'):
                fight(part('EnterFight'), depth + 2)
            if part('JumpSeek'):
                tower(part('JumpSeek'), depth + 2)
        say(depth, '')

    def fight(group, depth):
        middle = group.split('/')[1] if group.count('/') == 2 else group
        say(depth, f'⚔ {group}')
        if middle in AFTER_BATTLE:
            dialogue(AFTER_BATTLE[middle], depth)

    def tower(name, depth=0):
        t = towers.get(name)
        if not t or ('tower', name) in shown:
            return
        shown.add(('tower', name))
        say(depth, f'〔地图：{name}〕')
        for group in t['Node']:
            if group.get('BossDia'):
                dialogue(group['BossDia'], depth + 1)

    for mode, spine in SPINE.items():
        say(0, f'==================== {mode} ====================')
        for kind, name in spine:
            (dialogue if kind == 'dialogue' else tower)(name)
    say(0, '==================== 其他 ====================')
    for name in dialogues:
        dialogue(name)
    print('\n'.join(out))


if __name__ == '__main__':
    main()
