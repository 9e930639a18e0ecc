import collections
import sys

s = sys.stdin.readline().strip()
count = collections.Counter(s)
odd = [c for c in count if count[c] % 2 == 1]
if len(odd) > 1:
    print("no")
else:
    half = "".join(c * (count[c] // 2) for c in sorted(count))
    print("yes")
    print(half + "".join(odd) + half[::-1])
