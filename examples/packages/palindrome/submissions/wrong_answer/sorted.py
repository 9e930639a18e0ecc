# Says YES when it should, but prints the letters sorted, not a palindrome.
import collections
import sys

s = sys.stdin.readline().strip()
count = collections.Counter(s)
if sum(1 for c in count if count[c] % 2 == 1) > 1:
    print("NO")
else:
    print("YES")
    print("".join(sorted(s)))
