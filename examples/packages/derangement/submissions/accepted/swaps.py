import sys

n = int(sys.stdin.read())
if n == 1:
    print(-1)
else:
    p = list(range(1, n + 1))
    for i in range(0, n - 1, 2):
        p[i], p[i + 1] = p[i + 1], p[i]
    if n % 2 == 1:
        p[-1], p[-2] = p[-2], p[-1]
    print(*p)
