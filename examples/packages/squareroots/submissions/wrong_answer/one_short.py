import math
import sys

words = sys.stdin.read().split()
n = int(words[0])
for w in words[1:n]:
    print(math.sqrt(float(w)))
