// The results server under a race day's load, over loopback (not a test: it prints the figures and
// the goals they meet or miss, and ends with 0):
//   - 300 phones holding the push stream, and 50 page requests a second across the event's files:
//     the requests' p99 latency (goal <= 50 ms) and failures (goal 0);
//   - the race file changed three times meanwhile: how long until every phone has pushed to it, and
//     fetched, the new version (goal <= 1 s after the change is written);
//   - the server's memory (resident, peak; goal <= 60 MB);
//   - 1,000 connections opened and left idle half-way through a request: a new phone is still
//     served (its page and its push stream) and how fast.
// The server is the exporter's acompanhar --servir, or, with --url, a server already listening
// (then the file is not changed and the memory is not read).
//   node bench/servidor_bench.mjs [--cli PROGRAM] [--evento EVENTO.INI] [--url http://127.0.0.1:PORT]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { lerFluxo } from '../tests/apps/server/fluxo.mjs';

const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const opcao = (nome, padrao) => {
  const i = process.argv.indexOf(nome);
  return i > 0 ? process.argv[i + 1] : padrao;
};
const CLI = opcao('--cli', path.join(RAIZ, 'build/release/bin/gerador-relatorio-cli'));
const EVENTO = opcao('--evento', path.join(RAIZ, 'examples/grande.ini'));
const URL_EXTERNA = opcao('--url', '');
const TELEFONES = 300;
const POR_SEGUNDO = 50;
const DURACAO_S = 20;
const MUDANCAS_S = [5, 10, 15];
const OCIOSAS = 1000;

const esperar = (ms) => new Promise((r) => setTimeout(r, ms));
async function ate(condicao, limite = 30000) {
  const fim = Date.now() + limite;
  while (!condicao()) {
    if (Date.now() > fim) throw new Error('tempo esgotado: ' + condicao);
    await esperar(10);
  }
}

function pedir(base, caminho) {
  return new Promise((pronto) => {
    const inicio = process.hrtime.bigint();
    const pedido = http.get(base + caminho, { agent: false }, (r) => {
      const partes = [];
      r.on('data', (p) => partes.push(p));
      r.on('end', () => pronto({ status: r.statusCode, corpo: Buffer.concat(partes),
        ms: Number(process.hrtime.bigint() - inicio) / 1e6 }));
    });
    pedido.setTimeout(10000, () => pedido.destroy(new Error('sem resposta em 10 s')));
    pedido.on('error', (erro) => pronto({ status: 0, erro: String(erro), ms: Number(process.hrtime.bigint() - inicio) / 1e6 }));
  });
}

// A phone: holds the push stream and, at each new version, fetches estado.json as the page does.
function telefone(base, registro) {
  const t = { versoes: [], tem: new Map() };
  const pedido = http.get(base + '/vivo', { agent: false }, (r) => {
    lerFluxo(r, (tipo, dados) => {
      if (tipo !== 'versao') return;
      t.versoes.push(dados.versao);
      pedir(base, '/estado.json').then((e) => {
        registro.push(e);
        if (e.status === 200) t.tem.set(JSON.parse(e.corpo).versao, Date.now());
      });
    });
  });
  pedido.on('error', (erro) => { t.erro = String(erro); });
  t.fechar = () => pedido.destroy();
  return t;
}

function memoria(pid) {
  try {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    const kb = (campo) => Number(new RegExp(`^${campo}:\\s+(\\d+)`, 'm').exec(status)[1]);
    return { rss: kb('VmRSS') / 1024, pico: kb('VmHWM') / 1024 };
  } catch (e) {
    return null;
  }
}

const percentil = (ordenados, p) => ordenados[Math.min(ordenados.length - 1, Math.ceil((p / 100) * ordenados.length) - 1)];
const fmt = (n) => n.toFixed(1);

async function main() {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'gr-servidor-bench-'));
  const arquivo = path.join(pasta, path.basename(EVENTO));
  const original = fs.readFileSync(EVENTO);
  fs.writeFileSync(arquivo, original);
  let processo = null;
  let base = URL_EXTERNA;
  if (!base) {
    processo = spawn(CLI, ['acompanhar', arquivo, '--servir', '--endereco', '127.0.0.1', '--porta', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let saida = '';
    processo.stdout.on('data', (d) => { saida += d; });
    await ate(() => / atualizado: /.test(saida));
    base = 'http://127.0.0.1:' + /127\.0\.0\.1:(\d+)/.exec(saida)[1];
  }
  const estado = JSON.parse((await pedir(base, '/estado.json')).corpo);
  const caminhos = ['/', '/estado.json', '/telao', ...(estado.visoes || []).flatMap((v) => ['/' + v.pagina, ...(v.csv ? ['/' + v.csv] : [])]),
    ...(estado.baixar || []).map((b) => '/' + b.url).filter((c) => c.endsWith('.json') || c.endsWith('.html'))];
  console.log(`Servidor ${base}; evento ${path.basename(EVENTO)}; ${caminhos.length} endereços; ${os.cpus().length} núcleos, ` +
    `carga média ${os.loadavg()[0].toFixed(1)}`);

  // The phones connect, and each has the version on offer.
  const registroTelefones = [];
  const telefones = [];
  for (let i = 0; i < TELEFONES; ++i) telefones.push(telefone(base, registroTelefones));
  await ate(() => telefones.every((t) => t.versoes.length >= 1 || t.erro));
  const memorias = [];
  const amostrar = setInterval(() => { if (processo) memorias.push(memoria(processo.pid)); }, 100);

  // 50 requests a second, spread evenly, while the file changes three times.
  const resultados = [];
  const mudancas = [];
  const inicio = Date.now();
  let n = 0;
  const carga = new Promise((pronto) => {
    const passo = setInterval(() => {
      const devidos = Math.floor(((Date.now() - inicio) / 1000) * POR_SEGUNDO);
      while (n < devidos && n < DURACAO_S * POR_SEGUNDO) {
        pedir(base, caminhos[n % caminhos.length]).then((r) => resultados.push(r));
        ++n;
      }
      if (n >= DURACAO_S * POR_SEGUNDO) {
        clearInterval(passo);
        pronto();
      }
    }, 5);
  });
  if (processo) {
    for (const [i, s] of MUDANCAS_S.entries()) {
      await esperar(inicio + s * 1000 - Date.now());
      const texto = original.toString('latin1');
      const antes = new Set(telefones.flatMap((t) => t.versoes));
      fs.writeFileSync(arquivo, Buffer.from(texto + `\r\n[bench]\r\nmudanca=${i}\r\n`, 'latin1'));
      mudancas.push({ quando: Date.now(), antes });
    }
  }
  await carga;
  await ate(() => resultados.length === n, 20000);
  // Each change: when every phone had fetched the version that came after it.
  const atrasos = [];
  for (const m of mudancas) {
    await ate(() => telefones.every((t) => t.versoes.some((v) => !m.antes.has(v))), 10000).catch(() => {});
    let pior = 0;
    let faltam = 0;
    for (const t of telefones) {
      const nova = t.versoes.find((v) => !m.antes.has(v));
      await ate(() => nova && t.tem.has(nova), 5000).catch(() => {});
      if (!nova || !t.tem.has(nova)) ++faltam;
      else pior = Math.max(pior, t.tem.get(nova) - m.quando);
    }
    atrasos.push({ pior, faltam });
  }
  clearInterval(amostrar);

  const todos = [...resultados, ...registroTelefones];
  const falhas = todos.filter((r) => r.status !== 200 && r.status !== 304);
  const ms = resultados.map((r) => r.ms).sort((a, b) => a - b);
  const p99 = percentil(ms, 99);
  console.log(`Pedidos de página: ${resultados.length} em ${DURACAO_S} s (${POR_SEGUNDO}/s), mais ${registroTelefones.length} ` +
    `estado.json dos telefones; mediana ${fmt(percentil(ms, 50))} ms, p99 ${fmt(p99)} ms, máximo ${fmt(ms[ms.length - 1])} ms ` +
    `(meta p99 <= 50 ms: ${p99 <= 50 ? 'cumprida' : 'NÃO cumprida'})`);
  console.log(`Pedidos que falharam: ${falhas.length}${falhas.length ? ' (' + [...new Set(falhas.map((f) => f.status + ' ' + (f.erro || '')))].join(', ') + ')' : ''} ` +
    `(meta 0: ${falhas.length === 0 ? 'cumprida' : 'NÃO cumprida'})`);
  const semFluxo = telefones.filter((t) => t.erro).length;
  console.log(`Telefones ouvindo: ${TELEFONES - semFluxo} de ${TELEFONES}`);
  if (processo) {
    for (const [i, a] of atrasos.entries()) {
      console.log(`Mudança ${i + 1}: todos os telefones com a nova versão em ${a.pior} ms` +
        `${a.faltam ? `; ${a.faltam} sem ela` : ''} (meta <= 1000 ms: ${a.pior <= 1000 && !a.faltam ? 'cumprida' : 'NÃO cumprida'})`);
    }
    const validas = memorias.filter(Boolean);
    const maior = Math.max(...validas.map((m) => m.rss));
    const pico = memoria(processo.pid).pico;
    console.log(`Memória do servidor: residente até ${fmt(maior)} MB, pico ${fmt(pico)} MB ` +
      `(meta <= 60 MB: ${pico <= 60 ? 'cumprida' : 'NÃO cumprida'})`);
  }

  // A thousand connections left half-way: a new phone still gets its page and its push stream.
  const ociosas = [];
  for (let i = 0; i < OCIOSAS; ++i) {
    const s = net.connect({ host: '127.0.0.1', port: Number(new URL(base).port) });
    s.on('error', () => {});
    s.on('connect', () => s.write('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n'));
    ociosas.push(s);
  }
  await ate(() => ociosas.every((s) => s.writableLength === 0 && !s.connecting));
  const novo = await pedir(base, '/');
  const novoTelefone = telefone(base, []);
  const t0 = Date.now();
  await ate(() => novoTelefone.versoes.length >= 1 || novoTelefone.erro, 10000).catch(() => {});
  const fluxoMs = Date.now() - t0;
  const abertas = ociosas.filter((s) => !s.destroyed && s.readyState === 'open').length;
  console.log(`Com ${abertas} conexões ociosas pela metade: um novo telefone recebeu a página (${novo.status}) em ` +
    `${fmt(novo.ms)} ms e o fluxo em ${fluxoMs} ms${novoTelefone.versoes.length ? '' : ' (NÃO recebeu o fluxo)'}` +
    `${processo ? `; memória ${fmt(memoria(processo.pid).rss)} MB` : ''}`);
  novoTelefone.fechar();
  for (const s of ociosas) s.destroy();
  for (const t of telefones) t.fechar();
  if (processo) {
    processo.kill('SIGTERM');
    await new Promise((r) => processo.once('exit', r));
  }
  fs.rmSync(pasta, { recursive: true, force: true });
}

main().catch((erro) => {
  console.error(erro);
  process.exit(1);
});
